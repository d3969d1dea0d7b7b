/*
 * Builds the ten by ten board out of cell 0. clear puts cell 0 back to the template and empties
 * the lines, place spreads that geometry over the grid and joins the markers, and colour gives
 * each circle its colour and number from a deal order. place reads whatever cell 0 holds, so clear
 * has to run first if its circle was resized.
 */
#include "numberline/model/Board.h"

#include "numberline/model/Slots.h"

namespace numberline {

Board::Board(const CellTemplate& tmpl)
{
    clear(tmpl);
}

void Board::clear(const CellTemplate& tmpl)
{
    Cell& first = cells[0];
    first.circle = tmpl.circle;
    first.label = tmpl.label;
    first.fontSize = tmpl.fontSize;
    first.marker = MarkerTemplate;
    for (auto& array : lines)
        array.fill(LineItem{});
    loaded = false;
}

namespace {

struct Point {
    double x, y;
};

// A point on the marker of a cell, at fractions of its width.
Point OnMarker(const Cell& cell, double fx, double fy)
{
    const double m = cell.marker.width;
    return {cell.marker.left + fx * m, cell.marker.top + fy * m};
}

LineItem Join(Point from, Point to)
{
    return {true, from.x, from.y, to.x, to.y};
}

} // namespace

void Board::place()
{
    // A copy, because the first pass of the loop writes cells[0] itself.
    const Cell first = cells[0];
    const double w = first.circle.width, h = first.circle.height;
    const double mw = first.marker.width, mh = first.marker.height;
    for (int r = 0; r < Side; ++r) {
        for (int c = 0; c < Side; ++c) {
            Cell& cell = cells[static_cast<std::size_t>(Side * r + c)];
            // The pitch is circle width plus gap. With the default template, column 1 gets 570 +
            // 180 + (540 - 120) / 2 = 960, and column 0 gets 390 again.
            cell.marker = {(w + CircleGap) * c + first.circle.left + (w - mw) / 2,
                           (h + CircleGap) * r + first.circle.top + (h - mh) / 2, mw, mh};
            cell.circle = {c * (w + CircleGap) + first.circle.left, r * (h + CircleGap) + first.circle.top, w,
                           h};
            const double lw = first.label.width, lh = first.label.height;
            cell.label = {cell.circle.left + w / 2 - lw / 2, cell.circle.top + h / 2 - lh / 2 - LabelLift, lw,
                          lh};
            cell.fontSize = first.fontSize;
            cell.shown = true;
            cell.completed = false;
        }
    }
    // Lines need a second pass: they read markers to the right and below, which the first pass
    // would not have placed yet.
    for (int r = 0; r < Side; ++r) {
        for (int c = 0; c < Side; ++c) {
            const int i = Side * r + c;
            const Cell& cell = cells[static_cast<std::size_t>(i)];
            auto other = [this](int j) -> const Cell& { return cells[static_cast<std::size_t>(j)]; };
            const auto at = static_cast<std::size_t>(i);
            if (c <= 8)
                lines[0][at] = Join(OnMarker(cell, 1, 0.5), OnMarker(other(i + 1), 0, 0.5));
            if (r <= 8)
                lines[1][at] = Join(OnMarker(cell, 0.5, 1), OnMarker(other(i + 10), 0.5, 0));
            // Index i - 9 is one row up and one column right, so row 0 and column 9 have no such
            // neighbour. Cell 10 joins cell 1.
            if (c <= 8 && r >= 1)
                lines[2][at] = Join(OnMarker(cell, 0.85, 0.15), OnMarker(other(i - 9), 0.15, 0.85));
            if (c <= 8 && r <= 8)
                lines[3][at] = Join(OnMarker(cell, 0.85, 0.85), OnMarker(other(i + 11), 0.15, 0.15));
        }
    }
    loaded = true;
}

void Board::colour(const DealOrder& order, Variant variant)
{
    for (int s = 1; s <= SlotCount; ++s) {
        // Slots and order values count from 1, arrays from 0: order[0] = 37 puts slot 1 on
        // cells[36].
        Cell& cell = cells[static_cast<std::size_t>(order[static_cast<std::size_t>(s - 1)] - 1)];
        cell.color = SlotColor(s);
        // IsFreeCell reads the colour, so it must be set first.
        cell.number = IsFreeCell(cell, variant) ? 0 : SlotNumber(s);
        cell.completed = false;
    }
}

} // namespace numberline
