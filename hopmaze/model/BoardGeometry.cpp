/*
 * Computes places in twips from row and column numbers alone, with no state kept. The circle boxes
 * and the centres share one pitch and margin, and DrawLines takes its ends from them, so a change
 * to either moves pieces and lines together.
 */
#include "hopmaze/model/BoardGeometry.h"

#include "hopmaze/model/Board.h"

#include <algorithm>

namespace hopmaze {

namespace {
constexpr double Half = PieceSize / 2;
// Boards of 7 and 8 columns get the width of 8.7, which the status strip needs.
constexpr double NarrowestColumns = 8.7;
} // namespace

WindowLayout BuiltLayout(int rows, int columns)
{
    WindowLayout layout;
    const double w = std::max<double>(columns, NarrowestColumns);
    layout.frame1 = {150, -60, Pitch * w + 310, Pitch * rows + 310};
    // The strip starts 100 above the frame's bottom edge: with 12 rows the frame is 7690 high and
    // the strip's top is 7530.
    layout.frame2 = {150, layout.frame1.top + layout.frame1.height - 100, layout.frame1.width,
                     DesignFrame2.height};
    layout.outerWidth = layout.frame1.width + 400;
    layout.outerHeight = layout.frame2.height + layout.frame1.height + 700;
    return layout;
}

TwipBox CircleBox(int row, int column)
{
    return {Pitch * (column - 1) + BoardMargin, Pitch * (row - 1) + BoardMargin, PieceSize, PieceSize};
}

TwipBox LabelBox(int row, int column)
{
    const TwipBox circle = CircleBox(row, column);
    return {circle.left + 80, circle.top + 80, 345, 345};
}

double CentreX(int column)
{
    return Pitch * (column - 1) + BoardMargin + Half;
}

double CentreY(int row)
{
    return Pitch * (row - 1) + BoardMargin + Half;
}

std::vector<LineEnds> DrawLines(int rows, int columns)
{
    const int R = rows;
    const int C = columns;
    std::vector<LineEnds> lines;
    lines.reserve(static_cast<std::size_t>(3 * R + 3 * C - 6));
    // Row and column lines stop at the near edge of the last circle, not at its centre.
    for (int r = 1; r <= R; ++r)
        lines.push_back({BoardMargin, CentreY(r), Pitch * (C - 1) + BoardMargin, CentreY(r)});
    for (int c = 1; c <= C; ++c)
        lines.push_back({CentreX(c), BoardMargin, CentreX(c), Pitch * (R - 1) + BoardMargin});
    for (int f = 2; f <= R; ++f) {
        // A rising line goes as far right as up, so it stops at the top row or half a circle past
        // the last column: from row 3 of 8 columns it ends at row 1, column 3.
        const double y2 = std::max(CentreY(1), CentreY(f) - Pitch * (C - 1) - Half);
        lines.push_back({CentreX(1), CentreY(f), CentreX(1) + (CentreY(f) - y2), y2});
    }
    // Starts at 2 because the corner's diagonal came with the left column, and stops before C,
    // where the line would have no length.
    for (int i = 2; i <= C - 1; ++i) {
        const double x2 = std::min(CentreX(C), CentreX(i) + Pitch * (R - 1) + Half);
        lines.push_back({CentreX(i), CentreY(R), x2, CentreY(R) - (x2 - CentreX(i))});
    }
    for (int j = 1; j <= R - 1; ++j) {
        // Unlike the rising line, this one stops at the last column's centre, with no half circle
        // added.
        const double y2 = std::min(CentreY(R), CentreY(j) + Pitch * (C - 1));
        lines.push_back({CentreX(1), CentreY(j), CentreX(1) + (y2 - CentreY(j)), y2});
    }
    for (int k = 2; k <= C - 1; ++k) {
        const double x2 = std::min(CentreX(C), CentreX(k) + Pitch * (R - 1) + Half);
        lines.push_back({CentreX(k), CentreY(1), x2, CentreY(1) + (x2 - CentreX(k))});
    }
    return lines;
}

} // namespace hopmaze
