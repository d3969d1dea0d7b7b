#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The colour dialog's geometry and colours, in twips from the top-left corner of its client area.
namespace chipchain {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Components of a colour value (red in the low byte) and back.
Rgb Components(std::int32_t value);
std::int32_t ColorOf(const Rgb& rgb);
Rgb Inverse(const Rgb& rgb);

// The ring picture: 170 x 166 pixels, centre at pixel (83, 80), on the grey of the window face.
inline constexpr int RingPictureWidth = 170;
inline constexpr int RingPictureHeight = 166;
inline constexpr Rgb RingBackground{212, 208, 200};

// The colour of a pixel of the picture: the hue by the angle clockwise from the right, full
// saturation, the lightness rising from black at the hole's edge to white at the outer edge; the
// background grey in the hole and the corners.
Rgb RingPixel(int x, int y);
// The same at any point of the picture, in its pixels, for a picture drawn finer than that.
Rgb RingColorAt(double x, double y);

// A press is a pick on the ring from 375 to 1125 twips from its centre (1245, 1200).
bool IsRingPick(double x, double y);

// Where a shape of the dialog stands.
struct ShapePlace {
    double left;
    double top;
    double width;
    double height;
};

// The four marker bars Shape3(0) to Shape3(3) around a picked point: below, above, left, right.
std::array<ShapePlace, 4> MarkerPlaces(double x, double y);

// The discs Shape1 (the live colour over the ring's hole) and Shape2 (the chosen colour): each a
// circle as wide as the smaller side of its box, centred in it.
ShapePlace LiveDisc();
ShapePlace ChosenDisc();

// The 48 palette swatches Label7(0) to Label7(47), item 8 x row + column.
const std::array<Rgb, 48>& PaletteColors();

} // namespace chipchain
