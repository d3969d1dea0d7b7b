/*
 * Draws the About box's pictures with QPainter instead of loading them. AboutPicture and
 * AboutSmallPicture each take a transparent pixmap of the requested size from Blank, open an
 * antialiased painter on it and choose what to draw by program. The helpers derive their measures
 * from the size or box they are given, so the same code serves any display scale. Most leave their
 * pen, brush and font set on the painter, which is harmless because a painter lives for one
 * picture only.
 */
#include "shell/ui/AboutArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace shell::ui {

namespace {

const QColor CardRed(200, 0, 0);
const QColor CardBlack(20, 20, 20);

// The suits in pack order: spades, clubs, diamonds, hearts, each filling the square box.
QPainterPath SuitPath(int suit, const QRectF& box)
{
    const double l = box.left(), t = box.top(), w = box.width(), h = box.height();
    // Turns fractions of the box into painter coordinates: in a box with left 10 and width 40, x
    // 0.5 becomes 30.
    auto at = [&](double x, double y) { return QPointF(l + x * w, t + y * h); };
    QPainterPath path;
    switch (suit) {
    case 0: // spade: an upside-down heart on a stem
        // Runs from the tip down the right side, round the foot and back up the left. The left
        // side mirrors the right, each pair of x values adding up to 1 (0.92 and 0.08), so a
        // change on one side needs its partner changed too.
        path.moveTo(at(0.5, 0.0));
        path.cubicTo(at(0.75, 0.25), at(1.0, 0.4), at(0.92, 0.62));
        path.cubicTo(at(0.84, 0.8), at(0.6, 0.78), at(0.52, 0.66));
        path.lineTo(at(0.64, 1.0));
        path.lineTo(at(0.36, 1.0));
        path.lineTo(at(0.48, 0.66));
        path.cubicTo(at(0.4, 0.78), at(0.16, 0.8), at(0.08, 0.62));
        path.cubicTo(at(0.0, 0.4), at(0.25, 0.25), at(0.5, 0.0));
        break;
    case 1: // club: three leaves on a stem
        path.addEllipse(QRectF(at(0.28, 0.0), QSizeF(0.44 * w, 0.44 * h)));
        path.addEllipse(QRectF(at(0.02, 0.34), QSizeF(0.44 * w, 0.44 * h)));
        path.addEllipse(QRectF(at(0.54, 0.34), QSizeF(0.44 * w, 0.44 * h)));
        path.moveTo(at(0.46, 0.5));
        path.lineTo(at(0.54, 0.5));
        path.lineTo(at(0.66, 1.0));
        path.lineTo(at(0.34, 1.0));
        path.closeSubpath();
        // The leaves and the stem overlap, and a path's default odd-even rule would leave the
        // shared parts unfilled. The winding rule fills them.
        path.setFillRule(Qt::WindingFill);
        break;
    case 2: // diamond
        path.moveTo(at(0.5, 0.0));
        path.lineTo(at(0.9, 0.5));
        path.lineTo(at(0.5, 1.0));
        path.lineTo(at(0.1, 0.5));
        path.closeSubpath();
        break;
    default: // heart
        // Starts at the bottom tip, goes up the left lobe to the notch at (0.5, 0.25) and comes
        // down the mirrored right lobe. As the default case it also takes every suit number other
        // than 0 to 2.
        path.moveTo(at(0.5, 1.0));
        path.cubicTo(at(0.25, 0.75), at(0.0, 0.6), at(0.04, 0.3));
        path.cubicTo(at(0.08, 0.05), at(0.4, 0.0), at(0.5, 0.25));
        path.cubicTo(at(0.6, 0.0), at(0.92, 0.05), at(0.96, 0.3));
        path.cubicTo(at(1.0, 0.6), at(0.75, 0.75), at(0.5, 1.0));
        break;
    }
    return path;
}

QColor SuitColour(int suit)
{
    // Depends on the pack order used by SuitPath: 2 and 3 are the red suits, 0 and 1 the black
    // ones.
    return suit >= 2 ? CardRed : CardBlack;
}

void DrawSuit(QPainter& painter, int suit, const QRectF& box)
{
    painter.fillPath(SuitPath(suit, box), SuitColour(suit));
}

// A card face seen from a distance: white, rounded, its value in the corner and a big suit.
void DrawCard(QPainter& painter, const QRectF& card, int suit, const QString& value)
{
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, card.width() * 0.1, card.width() * 0.1);
    QFont font(QStringLiteral("Arial"));
    // QFont takes only pixel sizes above zero and int() rounds down, so the floor of 6 keeps the
    // font valid on a tiny card. A card 100 high gets 20.
    font.setPixelSize(qMax(6, int(card.height() * 0.2)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(SuitColour(suit));
    painter.drawText(card.adjusted(card.width() * 0.08, card.height() * 0.04, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, value);
    // The suit's box is a square centred on the card and then moved down by 8% of the height to
    // leave the corner to the value. On a 70 by 100 card the side is 38.5 and the top lies at 50 -
    // 19.25 + 8 = 38.75.
    const double side = card.width() * 0.55;
    DrawSuit(painter, suit,
             QRectF(card.center().x() - side / 2, card.center().y() - side / 2 + card.height() * 0.08, side,
                    side));
}

void DrawCardFan(QPainter& painter, const QSizeF& size)
{
    const double h = size.height() * 0.72;
    const double w = h * 0.7;
    // The cards turn about this point near the bottom edge. A picture 100 by 100 has cards 50.4 by
    // 72 and the pivot at (50, 92).
    const QPointF pivot(size.width() / 2, size.height() * 0.92);
    const struct {
        double angle;
        int suit;
        const char* value;
    } cards[] = {{-24, 0, "K"}, {0, 3, "Q"}, {24, 2, "A"}};
    for (const auto& c : cards) {
        // Each card must start from the unturned coordinates. Without save and restore the shifts
        // and angles would add up from card to card.
        painter.save();
        painter.translate(pivot);
        painter.rotate(c.angle);
        // The origin is now the pivot and negative y points up, so the card's lower edge sits 0.05
        // * h above the pivot. A negative angle leans the card left, and later cards cover earlier
        // ones.
        DrawCard(painter, QRectF(-w / 2, -h * 1.05, w, h), c.suit, QString::fromLatin1(c.value));
        painter.restore();
    }
}

// Numbered circles joined by lines along a row, a column and a diagonal.
void DrawCircleLines(QPainter& painter, const QSizeF& size)
{
    const QColor colours[] = {QColor(220, 40, 40), QColor(40, 140, 40), QColor(40, 80, 220),
                              QColor(220, 180, 0)};
    // Rows and columns both step by a third of the width, so the height must be at least the width
    // for the bottom row to fit.
    const double step = size.width() / 3;
    const double r = step * 0.3;
    auto centre = [&](int row, int col) { return QPointF(step * (col + 0.5), step * (row + 0.5)); };
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    // The lines come before the circles so that the circles cover their crossings. Pass i draws
    // row i and column i, and the two calls after the loop add both diagonals.
    for (int i = 0; i < 3; ++i) {
        painter.drawLine(centre(i, 0), centre(i, 2));
        painter.drawLine(centre(0, i), centre(2, i));
    }
    painter.drawLine(centre(0, 0), centre(2, 2));
    painter.drawLine(centre(0, 2), centre(2, 0));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(6, int(r * 1.1)));
    font.setBold(true);
    painter.setFont(font);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int n = row * 3 + col;
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(colours[(n * 5 + row) % 4]);
            painter.drawEllipse(centre(row, col), r, r);
            painter.setPen(Qt::white);
            // As 7 and 9 share no factor, the nine cells get the numbers 1 to 9 once each in mixed
            // order; the top row reads 1, 8, 6.
            painter.drawText(QRectF(centre(row, col) - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                             QString::number((n * 7) % 9 + 1));
        }
    }
}

// A board of coloured cells with a chain of chips standing on it.
void DrawChipBoard(QPainter& painter, const QSizeF& size)
{
    const QColor cells[] = {QColor(250, 220, 150), QColor(170, 210, 250), QColor(190, 240, 180)};
    const int n = 4;
    const double step = size.width() / n;
    painter.setPen(QPen(QColor(80, 80, 80), 1));
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            // One step right adds 1 and one step down adds 2, neither a multiple of 3, so cells
            // that share an edge differ in colour. Row 0 uses 0, 1, 2, 0 and row 1 uses 2, 0, 1,
            // 2.
            painter.setBrush(cells[(row * 2 + col) % 3]);
            painter.drawRect(QRectF(col * step, row * step, step, step));
        }
    }
    // Here x is the column and y the row, so the chain climbs from the bottom row to the top one,
    // numbered 1 to 4 in this order.
    const QPoint chips[] = {{1, 3}, {1, 2}, {2, 1}, {2, 0}};
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(6, int(step * 0.4)));
    font.setBold(true);
    painter.setFont(font);
    int number = 1;
    for (const QPoint& chip : chips) {
        // A margin of 0.12 on either side of 0.76 fills the cell exactly and centres the chip.
        const QRectF box(chip.x() * step + step * 0.12, chip.y() * step + step * 0.12, step * 0.76,
                         step * 0.76);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(170, 30, 30));
        painter.drawEllipse(box);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, QString::number(number++));
    }
}

// Points of a six-sided lattice joined to their neighbours, a short path of pieces on it.
void DrawLattice(QPainter& painter, const QSizeF& size)
{
    const double step = size.width() / 4;
    QList<QPointF> points;
    for (int row = 0; row < 4; ++row) {
        // Odd rows move half a step right and hold three points instead of four, 14 in all. With
        // rows 0.866 of a step apart (about half the root of 3), neighbours in the next row are
        // also one step away.
        const double shift = (row % 2) ? step / 2 : 0;
        for (int col = 0; col < 4 - (row % 2); ++col)
            points.append(QPointF(step * 0.5 + shift + col * step, step * 0.6 + row * step * 0.866));
    }
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < points.size(); ++i) {
        for (int j = i + 1; j < points.size(); ++j) {
            const QPointF d = points[j] - points[i];
            // Neighbours lie one step apart and the next nearest points about 1.73 steps, so 1.05
            // separates them and absorbs rounding. Starting j after i visits each pair once.
            if (std::hypot(d.x(), d.y()) < step * 1.05)
                painter.drawLine(points[i], points[j]);
        }
    }
    const double r = step * 0.16;
    painter.setBrush(QColor(200, 200, 200));
    for (const QPointF& p : points)
        painter.drawEllipse(p, r, r);
    painter.setBrush(QColor(0, 120, 220));
    // These are indices into the 4, 3, 4, 3 row order: 0 opens row 0, 5 is the middle of row 1, 9
    // the third in row 2. Changing the row lengths moves the blue pieces.
    for (int i : {0, 5, 9})
        painter.drawEllipse(points[i], r * 1.5, r * 1.5);
}

// Numbered pieces on a grid, an arrow hopping from the bottom row towards the top.
void DrawHopGrid(QPainter& painter, const QSizeF& size)
{
    const int n = 4;
    const double step = size.width() / n;
    auto centre = [&](int row, int col) { return QPointF(step * (col + 0.5), step * (row + 0.5)); };
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    for (int i = 0; i < n; ++i) {
        painter.drawLine(centre(i, 0), centre(i, n - 1));
        painter.drawLine(centre(0, i), centre(n - 1, i));
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(6, int(step * 0.36)));
    painter.setFont(font);
    const double r = step * 0.32;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            painter.setPen(QPen(Qt::black, 1));
            // The highlighted piece is the one where the hops below begin, so the two must change
            // together.
            painter.setBrush(row == 3 && col == 1 ? QColor(255, 210, 0) : QColor(230, 230, 250));
            painter.drawEllipse(centre(row, col), r, r);
            painter.drawText(QRectF(centre(row, col) - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                             QString::number((row * 3 + col * 2) % n + 1));
        }
    }
    // Drawn after the pieces so that the red line stays visible across them.
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    const QPointF hops[] = {centre(3, 1), centre(2, 2), centre(1, 2), centre(0, 3)};
    for (int i = 0; i + 1 < 4; ++i)
        painter.drawLine(hops[i], hops[i + 1]);
}

QPixmap Blank(QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined until filled; transparency lets the box's background
    // show around the drawing.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap AboutPicture(shell::Program program, QSize size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // There is no default, so a program without a case here gets a fully transparent picture.
    switch (program) {
    case shell::Program::Pellow:
    case shell::Program::PellowOne:
    case shell::Program::Murrel:
        DrawCardFan(painter, size);
        break;
    case shell::Program::Sorvane:
    case shell::Program::FreeSorvane:
        DrawCircleLines(painter, size);
        break;
    case shell::Program::Lattrix:
        DrawChipBoard(painter, size);
        break;
    case shell::Program::Sekkor:
        DrawLattice(painter, size);
        break;
    case shell::Program::Windral:
        DrawHopGrid(painter, size);
        break;
    }
    return pixmap;
}

QPixmap AboutSmallPicture(shell::Program program, int index, QSize size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(size.width(), size.height());
    // The largest centred square: an area of 16 by 20 gives side 16 with 2 left free above and
    // below.
    const QRectF box((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    if (program == shell::Program::Sekkor) {
        const QColor colours[] = {QColor(0, 120, 220), QColor(220, 60, 60), QColor(40, 150, 40),
                                  QColor(200, 0, 200)};
        painter.setPen(QPen(Qt::black, 1));
        // The mask keeps the index within the four colours, so 5 would draw the same piece as 1.
        painter.setBrush(colours[index & 3]);
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(qMax(6, int(side * 0.55)));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, QString::number((index & 3) + 1));
    } else {
        DrawSuit(painter, index & 3, box.adjusted(1, 1, -1, -1));
    }
    return pixmap;
}

} // namespace shell::ui
