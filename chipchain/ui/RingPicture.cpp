/*
 * Paints the colour ring by asking the ring model for a colour at each device pixel.
 */
#include "chipchain/ui/RingPicture.h"

#include "chipchain/model/ColorRing.h"

#include <cmath>

namespace chipchain::ui {

QImage RingPicture(double ratio)
{
    const int width = static_cast<int>(std::ceil(RingPictureWidth * ratio));
    const int height = static_cast<int>(std::ceil(RingPictureHeight * ratio));
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // At ratio 2, x = 0 samples -0.25 and x = 1 samples 0.25; at ratio 1, x samples
            // itself.
            const Rgb c = RingColorAt((x + 0.5) / ratio - 0.5, (y + 0.5) / ratio - 0.5);
            image.setPixel(x, y, qRgb(c.red, c.green, c.blue));
        }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace chipchain::ui
