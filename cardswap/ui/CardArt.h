#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// The card pictures and suit icons, drawn at the pixel size they are shown at so that they stay
// sharp from the smallest table to the zoom picture. Each call draws anew: CardFaceCache keeps
// the faces the table shows.
namespace cardswap::ui {

// Picture 1..104: 1..52 the first design, 53..104 the second, each in the suit blocks V, F, D, H
// (spades, clubs, diamonds, hearts) of 13 values from ace to king. A null pixmap for a picture
// outside 1..104 or an empty size.
QPixmap CardFace(int picture, QSize pixelSize);

// The same face as an image. Unlike a pixmap an image may be drawn on any thread, once
// PrepareCardFaces() has run on the GUI thread (CardFaceImage runs it too).
QImage CardFaceImage(int picture, QSize pixelSize);
void PrepareCardFaces();

// The face drawn in two steps: a blank canvas of the face's pixel size, then the face painted on
// it, which may run on another thread. The canvas's pixels come from the memory of the thread
// that makes it.
QImage CardFaceCanvas(QSize pixelSize);
void PaintCardFace(QImage& canvas, int picture);

// The suit symbol of block 1..4 (V, F, D, H) on a transparent ground, for the suit panel.
QPixmap SuitIcon(int suitBlock, QSize pixelSize);

} // namespace cardswap::ui
