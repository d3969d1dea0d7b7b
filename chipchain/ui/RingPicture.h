#pragma once

#include <QImage>

namespace chipchain::ui {

// The colour dialog's ring picture for a screen of `ratio` device pixels to the pixel: each device
// pixel takes the colour at its own centre, so the ring shows as finely as the screen can. At a
// ratio of 1 it is the picture whose pixels the picks read.
QImage RingPicture(double ratio);

} // namespace chipchain::ui
