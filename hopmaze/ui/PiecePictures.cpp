#include "hopmaze/ui/PiecePictures.h"

#include "hopmaze/model/Board.h"
#include "hopmaze/model/HopMaze.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace hopmaze::ui {

namespace {

// The border is 2 pixels wide, drawn inside the piece.
constexpr double BorderWidth = 30;
// The corner of the rounded square.
constexpr double CornerRadius = PieceSize / 6;
// Phases closer than this share a picture: the pieces of a board lie a whole number of pixels
// apart, so they differ only by rounding.
constexpr int PhaseSteps = 64;

QPixmap Draw(const QColor& fill, const QColor& border, int shape, QSizeF scale, QPointF phase)
{
    const QSize pixels(static_cast<int>(std::ceil(phase.x() + PieceSize * scale.width())),
                       static_cast<int>(std::ceil(phase.y() + PieceSize * scale.height())));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn in twips, as the piece lies on the board.
    painter.translate(phase);
    painter.scale(scale.width(), scale.height());
    painter.setPen(QPen(border, BorderWidth));
    painter.setBrush(fill);
    const double inset = BorderWidth / 2;
    const QRectF r(inset, inset, PieceSize - BorderWidth, PieceSize - BorderWidth);
    if (shape == RoundedSquareShape)
        painter.drawRoundedRect(r, CornerRadius, CornerRadius);
    else
        painter.drawEllipse(r);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap PiecePictures::picture(const QColor& fill, const QColor& border, int shape, QSizeF scale,
                               QPointF phase)
{
    if (scale.isEmpty())
        return {};
    if (scale != scale_) {
        pictures_.clear();
        scale_ = scale;
    }
    const int stepX = static_cast<int>(std::lround(phase.x() * PhaseSteps)) % PhaseSteps;
    const int stepY = static_cast<int>(std::lround(phase.y() * PhaseSteps)) % PhaseSteps;
    QPixmap& picture = pictures_[Key{fill.rgba(), border.rgba(), shape, stepX, stepY}];
    if (picture.isNull())
        picture = Draw(fill, border, shape, scale, QPointF(stepX, stepY) / PhaseSteps);
    return picture;
}

} // namespace hopmaze::ui
