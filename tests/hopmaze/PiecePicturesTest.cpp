#include "hopmaze/ui/PiecePictures.h"
#include "hopmaze/model/Board.h"
#include "hopmaze/model/HopMaze.h"
#include "hopmaze/ui/PieceItems.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace hopmaze::test {
namespace {

using ui::PiecePictures;
using ui::ShapeItem;

const QColor Back(0x80, 0x80, 0x00);

struct Piece {
    QPointF at; // twips
    QColor fill, border;
    int shape;
};

constexpr double SceneSide = 1950; // twips, a whole number of pixels at every scale below

QImage Blank(double scale)
{
    const int side = static_cast<int>(SceneSide * scale);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Back);
    return image;
}

// The pieces as the board shows them: items painted from the pictures, the scene at scale pixels
// per twip.
QImage Shown(PiecePictures& pictures, const std::vector<Piece>& pieces, double scale)
{
    QGraphicsScene scene;
    for (const Piece& piece : pieces) {
        auto* item = new ShapeItem(pictures);
        item->setLook(piece.fill, piece.border);
        item->setShape(piece.shape);
        item->setPos(piece.at);
        scene.addItem(item);
    }
    QImage image = Blank(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(image.rect()), QRectF(0, 0, SceneSide, SceneSide));
    return image;
}

// The pieces stroked straight onto the board, a 2-pixel border inside the piece.
QImage Stroked(const std::vector<Piece>& pieces, double scale)
{
    QImage image = Blank(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (const Piece& piece : pieces) {
        painter.setPen(QPen(piece.border, 30));
        painter.setBrush(piece.fill);
        const QRectF r(piece.at.x() + 15, piece.at.y() + 15, PieceSize - 30, PieceSize - 30);
        if (piece.shape == RoundedSquareShape)
            painter.drawRoundedRect(r, PieceSize / 6, PieceSize / 6);
        else
            painter.drawEllipse(r);
    }
    return image;
}

int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// A board's pieces lie a third of a pixel off the pixel grid (two thirds on a display scaled by 2):
// drawn from pictures they must look as when stroked in place, each in its own look and shape.
TEST(PiecePictures, PiecesLookAsStrokedInPlaceAtEveryScale)
{
    const std::vector<Piece> pieces = {
        {{200, 200}, QColor(0xFF, 0xC0, 0x80), QColor(0xFF, 0x00, 0x00), CircleShape},
        {{815, 200}, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0xA0), RoundedSquareShape},
        {{200, 815}, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0xA0), CircleShape},
        {{1005, 1095}, QColor(0xFF, 0xC0, 0x80), QColor(0xFF, 0x00, 0x00), RoundedSquareShape},
    };
    PiecePictures pictures;
    for (const double scale : {1 / 15.0, 2 / 15.0, 1.5 / 15.0, 1 / 15.0}) {
        const QImage shown = Shown(pictures, pieces, scale);
        EXPECT_LE(LargestDifference(shown, Stroked(pieces, scale)), 8) << scale;
        EXPECT_NE(shown, Blank(scale)) << scale;
    }
}

// The pictures of a scale no longer shown are let go.
TEST(PiecePictures, ANewScaleLetsTheOldPicturesGo)
{
    PiecePictures pictures;
    const QColor fill(Qt::white), border(Qt::red);
    for (const int shape : {CircleShape, RoundedSquareShape})
        EXPECT_FALSE(
            pictures.picture(fill, border, shape, {1 / 15.0, 1 / 15.0}, {1 / 3.0, 1 / 3.0}).isNull());
    EXPECT_FALSE(
        pictures.picture(fill, border, CircleShape, {1 / 15.0, 1 / 15.0}, {1 / 3.0, 1 / 3.0}).isNull());
    EXPECT_EQ(pictures.count(), 2u);
    const QPixmap large =
        pictures.picture(fill, border, CircleShape, {2 / 15.0, 2 / 15.0}, {2 / 3.0, 2 / 3.0});
    EXPECT_EQ(pictures.count(), 1u);
    // The picture holds the piece from its place within the first pixel.
    EXPECT_EQ(large.size(), QSize(71, 71));
}

} // namespace
} // namespace hopmaze::test
