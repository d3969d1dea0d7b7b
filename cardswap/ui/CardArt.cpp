#include "cardswap/ui/CardArt.h"

#include "cardswap/model/CardTable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace cardswap::ui {

namespace {

enum Suit { Spades = 1, Clubs, Diamonds, Hearts }; // suit blocks V, F, D, H

const QColor Red(0xC8, 0x10, 0x2E);
const QColor Black(0x1A, 0x1A, 0x1A);

QColor SuitColour(int suit)
{
    return suit == Diamonds || suit == Hearts ? Red : Black;
}

// The suit symbols as outlines in the unit square, so they look the same on every system.
QPainterPath HeartPath()
{
    QPainterPath p;
    p.moveTo(0.5, 0.97);
    p.cubicTo(0.36, 0.80, 0.0, 0.60, 0.0, 0.31);
    p.cubicTo(0.0, 0.13, 0.13, 0.03, 0.27, 0.03);
    p.cubicTo(0.39, 0.03, 0.47, 0.11, 0.5, 0.22);
    p.cubicTo(0.53, 0.11, 0.61, 0.03, 0.73, 0.03);
    p.cubicTo(0.87, 0.03, 1.0, 0.13, 1.0, 0.31);
    p.cubicTo(1.0, 0.60, 0.64, 0.80, 0.5, 0.97);
    p.closeSubpath();
    return p;
}

QPainterPath StemPath()
{
    QPainterPath p;
    p.moveTo(0.465, 0.58);
    p.quadTo(0.45, 0.86, 0.27, 0.98);
    p.lineTo(0.73, 0.98);
    p.quadTo(0.55, 0.86, 0.535, 0.58);
    p.closeSubpath();
    return p;
}

QPainterPath SpadePath()
{
    // A heart upside down over the stem.
    QTransform flip;
    flip.translate(0, 0.80);
    flip.scale(1, -0.80);
    return flip.map(HeartPath()).united(StemPath());
}

QPainterPath ClubPath()
{
    QPainterPath p;
    const double r = 0.215;
    for (const QPointF c : {QPointF(0.5, 0.25), QPointF(0.255, 0.60), QPointF(0.745, 0.60)}) {
        QPainterPath leaf;
        leaf.addEllipse(c, r, r);
        p = p.united(leaf);
    }
    QPainterPath middle;
    middle.addEllipse(QPointF(0.5, 0.52), 0.13, 0.13);
    return p.united(middle).united(StemPath());
}

QPainterPath DiamondPath()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.66, 0.30, 0.88, 0.5);
    p.quadTo(0.66, 0.70, 0.5, 1.0);
    p.quadTo(0.34, 0.70, 0.12, 0.5);
    p.quadTo(0.34, 0.30, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

const QPainterPath& SuitPath(int suit)
{
    static const std::array<QPainterPath, 4> paths{SpadePath(), ClubPath(), DiamondPath(), HeartPath()};
    return paths[suit - 1];
}

// The suit fitted into the largest square of box, centred; upside down for the lower pips.
void DrawSuit(QPainter& p, int suit, const QRectF& box, const QColor& colour, bool upsideDown = false)
{
    const double side = std::min(box.width(), box.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    if (upsideDown)
        t.rotate(180);
    t.scale(side, side);
    t.translate(-0.5, -0.5);
    p.fillPath(t.map(SuitPath(suit)), colour);
}

QFont IndexFont(bool serif)
{
    QFont f(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    f.setBold(true);
    f.setPixelSize(100);
    return f;
}

// The outline of text in the index font. The glyphs are read from the font once: that reading is
// the dearest part of drawing a face, and a resize draws every face anew.
const QPainterPath& TextPath(const QString& text, bool serif)
{
    static std::map<std::pair<QString, bool>, QPainterPath> paths;
    // Only looked up once prepared: the faces may be drawn on several threads.
    const auto found = paths.find({text, serif});
    if (found != paths.end())
        return found->second;
    QPainterPath& path = paths[{text, serif}];
    path.addText(0, 0, IndexFont(serif), text);
    return path;
}

double CapHeight(bool serif)
{
    static const double sans = QFontMetricsF(IndexFont(false)).capHeight();
    static const double withSerifs = QFontMetricsF(IndexFont(true)).capHeight();
    return serif ? withSerifs : sans;
}

// Text whose capitals fill the height of box; narrowed (to 70 %, then smaller as a whole) when
// it is too wide, as "10" in a narrow index is.
void DrawText(QPainter& p, const QString& text, const QRectF& box, const QColor& colour, bool serif,
              bool alignLeft = false)
{
    const QPainterPath& path = TextPath(text, serif);
    const QRectF bounds = path.boundingRect();
    const double cap = CapHeight(serif);
    if (bounds.isEmpty() || cap <= 0)
        return;
    double sy = box.height() / cap;
    double sx = sy;
    if (bounds.width() * sx > box.width()) {
        sx = box.width() / bounds.width();
        sy = std::min(sy, sx / 0.7);
    }
    const double width = bounds.width() * sx;
    const double x = alignLeft ? box.left() : box.center().x() - width / 2;
    const double baseline = box.center().y() + cap * sy / 2;
    QTransform t;
    t.translate(x, baseline);
    t.scale(sx, sy);
    t.translate(-bounds.left(), 0);
    p.fillPath(t.map(path), colour);
}

QString ValueText(int value)
{
    switch (value) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(value);
    }
}

// Where the pips of values 2..10 lie, as (column 0..2, row 0..6) of a grid over the pip area.
struct Pip {
    double column, row;
};
const std::vector<Pip>& Pips(int value)
{
    static const std::array<std::vector<Pip>, 11> layouts{{
        {},
        {},
        {{1, 0}, {1, 6}},
        {{1, 0}, {1, 3}, {1, 6}},
        {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {1, 4.5}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
    }};
    return layouts[value];
}

struct Card {
    int design; // 1 or 2
    int suit;
    int value;
    double w, h;
    QColor colour() const { return SuitColour(suit); }
};

// Pips at the centres of area; the lower half upside down, as on a printed card.
void DrawPips(QPainter& p, const Card& c, const QRectF& area, double pip)
{
    for (const Pip& pip1 : Pips(c.value)) {
        const QPointF centre(area.left() + area.width() * pip1.column / 2,
                             area.top() + area.height() * pip1.row / 6);
        DrawSuit(p, c.suit, QRectF(centre.x() - pip / 2, centre.y() - pip / 2, pip, pip), c.colour(),
                 pip1.row > 3);
    }
}

// Values 2..10 show their pips only where a pip stays big enough to read; smaller cards show one
// large suit beside a large index.
// Draws the corner once at the top left, then again turned about the centre for the bottom right.
template <typename DrawCorner> void AtBothCorners(QPainter& p, double w, double h, DrawCorner draw)
{
    p.save();
    draw();
    p.restore();
    p.save();
    p.translate(w, h);
    p.rotate(180);
    draw();
    p.restore();
}

bool RoomForPips(double w, double h)
{
    return w >= 80 && h >= 84;
}

// Design 1: a white card with a thin dark edge, the index in two corners.
void DrawClassic(QPainter& p, const Card& c)
{
    const double w = c.w, h = c.h;
    const double radius = std::max(2.0, std::min(w, h) * 0.08);
    const QRectF edge(0.5, 0.5, w - 1, h - 1);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(edge, radius, radius);
    p.setPen(Qt::NoPen);
    const QString text = ValueText(c.value);

    if (!RoomForPips(w, h)) {
        DrawText(p, text, QRectF(0.09 * w, 0.07 * h, 0.46 * w, 0.27 * h), c.colour(), false, true);
        DrawSuit(p, c.suit, QRectF(0.34 * w, 0.38 * h, 0.58 * w, 0.55 * h), c.colour());
        return;
    }

    AtBothCorners(p, w, h, [&] {
        DrawText(p, text, QRectF(0.04 * w, 0.05 * h, 0.18 * w, 0.12 * h), c.colour(), false);
        DrawSuit(p, c.suit, QRectF(0.05 * w, 0.20 * h, 0.16 * w, 0.09 * h), c.colour());
    });

    const double pip = std::min(0.16 * w, 0.14 * h);
    if (c.value == 1) {
        const double side = std::min(0.52 * w, 0.42 * h);
        DrawSuit(p, c.suit, QRectF(w / 2 - side / 2, h / 2 - side / 2, side, side), c.colour());
    } else if (c.value <= 10) {
        DrawPips(p, c, QRectF(0.33 * w, 0.17 * h, 0.34 * w, 0.66 * h), pip);
    } else {
        // Court cards: a framed panel with the letter and the suit.
        const QRectF panel(0.25 * w, 0.13 * h, 0.5 * w, 0.74 * h);
        p.setPen(QPen(c.colour(), std::max(1.0, w / 70)));
        p.setBrush(QColor(0xF6, 0xE7, 0xB0));
        p.drawRect(panel);
        p.setPen(Qt::NoPen);
        DrawText(
            p, text,
            QRectF(panel.left(), panel.top() + 0.08 * panel.height(), panel.width(), 0.4 * panel.height()),
            c.colour(), false);
        DrawSuit(
            p, c.suit,
            QRectF(panel.left(), panel.top() + 0.58 * panel.height(), panel.width(), 0.3 * panel.height()),
            c.colour());
    }
}

const QColor Tint(0xD6, 0xE6, 0xF7);
const QColor Frame(0x1F, 0x4E, 0x9A);

// The index of design 2: the value in white on a badge of the suit's colour.
void DrawBadge(QPainter& p, const Card& c, const QRectF& badge)
{
    const double r = std::min(badge.width(), badge.height()) * 0.25;
    p.setBrush(c.colour());
    p.drawRoundedRect(badge, r, r);
    DrawText(p, ValueText(c.value),
             badge.adjusted(badge.width() * 0.12, badge.height() * 0.18, -badge.width() * 0.12,
                            -badge.height() * 0.18),
             Qt::white, true);
}

// Design 2: a pale blue card with a blue inner frame and badge indices.
void DrawFramed(QPainter& p, const Card& c)
{
    const double w = c.w, h = c.h;
    const double radius = std::max(2.0, std::min(w, h) * 0.08);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Tint);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);

    const double line = std::max(1.5, std::min(w, h) / 40);
    const double inset = std::max(2.5, std::min(w, h) * 0.06);
    const QRectF frame(inset, inset, w - 2 * inset, h - 2 * inset);
    p.setPen(QPen(Frame, line));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, radius * 0.5, radius * 0.5);
    p.setPen(Qt::NoPen);

    // A small suit beside every badge: where this card lies under another one, as murrel's targets
    // do, only a strip along its top edge shows, and the badge alone tells no suit.
    if (!RoomForPips(w, h)) {
        DrawBadge(p, c, QRectF(1, 1, 0.5 * w, 0.36 * h));
        DrawSuit(p, c.suit, QRectF(0.56 * w, 0.05 * h, 0.3 * w, 0.22 * h), c.colour());
        DrawSuit(p, c.suit, QRectF(0.36 * w, 0.40 * h, 0.52 * w, 0.5 * h), c.colour());
        return;
    }

    AtBothCorners(p, w, h, [&] {
        DrawBadge(p, c, QRectF(0.02 * w, 0.02 * h, 0.22 * w, 0.17 * h));
        DrawSuit(p, c.suit, QRectF(0.25 * w, 0.035 * h, 0.12 * w, 0.09 * h), c.colour());
    });

    const double pip = std::min(0.15 * w, 0.13 * h);
    if (c.value == 1) {
        const double side = std::min(0.56 * w, 0.46 * h);
        p.setBrush(Qt::white);
        p.setPen(QPen(Frame, line));
        p.drawEllipse(QPointF(w / 2, h / 2), side * 0.62, side * 0.62);
        p.setPen(Qt::NoPen);
        DrawSuit(p, c.suit, QRectF(w / 2 - side / 2, h / 2 - side / 2, side, side), c.colour());
    } else if (c.value <= 10) {
        DrawPips(p, c, QRectF(0.34 * w, 0.2 * h, 0.32 * w, 0.6 * h), pip);
    } else {
        // Court cards: a round medallion with the letter over a row of three suits.
        const double r = std::min(0.3 * w, 0.24 * h);
        const QPointF centre(w / 2, 0.43 * h);
        p.setBrush(Qt::white);
        p.setPen(QPen(c.colour(), line));
        p.drawEllipse(centre, r, r);
        p.setPen(Qt::NoPen);
        DrawText(p, ValueText(c.value), QRectF(centre.x() - r, centre.y() - 0.55 * r, 2 * r, 1.1 * r),
                 c.colour(), true);
        const double s = std::min(0.13 * w, 0.1 * h);
        for (int k = -1; k <= 1; ++k)
            DrawSuit(p, c.suit, QRectF(w / 2 + k * 1.2 * s - s / 2, 0.75 * h, s, s), c.colour());
    }
}

QImage Canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void PrepareCardFaces()
{
    // Everything the faces read from the fonts, read once, so that no drawing thread writes it.
    static const bool prepared = [] {
        for (const bool serif : {false, true}) {
            CapHeight(serif);
            for (int value = 1; value <= 13; ++value)
                TextPath(ValueText(value), serif);
        }
        return true;
    }();
    (void)prepared;
}

QImage CardFaceCanvas(QSize pixelSize)
{
    return Canvas(pixelSize);
}

void PaintCardFace(QImage& canvas, int picture)
{
    if (picture < 1 || picture > MaxCards || canvas.isNull())
        return;
    PrepareCardFaces();
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const Card card{picture <= 52 ? 1 : 2, SuitBlock(picture), CardValue(picture),
                    static_cast<double>(canvas.width()), static_cast<double>(canvas.height())};
    if (card.design == 1)
        DrawClassic(p, card);
    else
        DrawFramed(p, card);
}

QImage CardFaceImage(int picture, QSize pixelSize)
{
    if (picture < 1 || picture > MaxCards || pixelSize.isEmpty())
        return {};
    QImage image = Canvas(pixelSize);
    PaintCardFace(image, picture);
    return image;
}

QPixmap CardFace(int picture, QSize pixelSize)
{
    QImage image = CardFaceImage(picture, pixelSize);
    if (image.isNull())
        return {};
    return QPixmap::fromImage(std::move(image));
}

QPixmap SuitIcon(int suitBlock, QSize pixelSize)
{
    if (suitBlock < 1 || suitBlock > 4 || pixelSize.isEmpty())
        return {};
    QImage image = Canvas(pixelSize);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        DrawSuit(p, suitBlock, QRectF(QPointF(0, 0), QSizeF(pixelSize)).adjusted(1, 1, -1, -1),
                 SuitColour(suitBlock));
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace cardswap::ui
