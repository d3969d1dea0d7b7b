#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <map>
#include <tuple>

namespace hopmaze::ui {

// The pictures of the pieces' circles and rounded squares, each look drawn once for the scale
// the board is shown at: stroking 256 circles anew at every paint would hold up the board. The
// pictures of another scale are let go when a new scale is asked for.
class PiecePictures {
public:
    // The piece of that fill and border, circle (3) or rounded square (5). scale: device pixels
    // per twip across and down. phase: where the piece's top-left corner lies within its device
    // pixel, which the picture's top-left pixel holds, so that it looks as the piece drawn there.
    QPixmap picture(const QColor& fill, const QColor& border, int shape, QSizeF scale, QPointF phase);

    std::size_t count() const { return pictures_.size(); }

private:
    using Key = std::tuple<QRgb, QRgb, int, int, int>;
    QSizeF scale_;
    std::map<Key, QPixmap> pictures_;
};

} // namespace hopmaze::ui
