#pragma once

#include "numberline/model/CellTemplate.h"
#include "numberline/model/DealOrder.h"
#include "numberline/model/Variant.h"

#include <array>
#include <string>

namespace numberline {

// One cell of the board: the circle it holds (colour, number, completion, shown or hidden by a
// colour filter) and where its circle, number label and centre marker are drawn, in twips.
struct Cell {
    int color = 0;          // colour number 1 to 5, the tag's absolute value
    int number = 0;         // 1 to 10; 0 for a free cell, which shows no number
    bool completed = false; // a line completes it: the tag is negative
    bool shown = true;      // circle and number shown and the marker hidden, or the other way round

    TwipBox circle;
    TwipBox label;
    TwipBox marker;
    double fontSize = 18; // of the number, in points

    // The label's tag: the colour number, negative while completed.
    int tag() const { return completed ? -color : color; }
    // The number as the label shows it when nothing blinks: "1" to "10", or nothing.
    std::string caption() const { return number > 0 ? std::to_string(number) : std::string(); }
};

// A connecting line between the markers of two neighbouring cells.
struct LineItem {
    bool visible = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The four line arrays: Line1 along rows, Line2 along columns, Line3 up and to the right, Line4
// down and to the right.
inline constexpr int LineArrays = 4;

// The hundred cells, index 10 x row + column, and the 400 line items (item i + 1 of each array
// belongs to cell i, 342 of them join two cells).
class Board {
public:
    static constexpr int Side = 10;
    static constexpr int CellCount = 100;

    explicit Board(const CellTemplate& tmpl = {});

    std::array<Cell, CellCount> cells;
    std::array<std::array<LineItem, CellCount>, LineArrays> lines;
    // Whether a build has put the run-time cells and lines on the board.
    bool loaded = false;

    // Discard the previous build: cell 0 back at its design geometry, the lines gone.
    void clear(const CellTemplate& tmpl);
    // Place every cell's marker, circle and label from cell 0's place, then the lines between the
    // markers; all circles and labels shown, all markers hidden.
    void place();
    // Colour and number the circles: slot s on cell order[s - 1] - 1. In freesorvane colour 5
    // gives the free cells, which show no number.
    void colour(const DealOrder& order, Variant variant);
};

// Whether a cell holds a free cell of freesorvane.
constexpr bool IsFreeCell(const Cell& cell, Variant variant)
{
    return variant == Variant::FreeSorvane && cell.color == FreeColor;
}

} // namespace numberline
