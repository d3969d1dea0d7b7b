#pragma once

#include "shell/model/RulesViewerSettings.h"

#include <vector>

// Where a built board puts its frame, the status strip, the window, the pieces and the lines,
// in twips. Fractions stay: a 7-column frame is 5660.5 wide.
namespace hopmaze {

using shell::TwipBox;

// The design places until the first build.
inline constexpr TwipBox DesignFrame1{180, 30, 8955, 5715};
inline constexpr TwipBox DesignFrame2{180, 5640, 8955, 495};
inline constexpr double DesignClientWidth = 9285;
inline constexpr double DesignClientHeight = 6330;

struct WindowLayout {
    TwipBox frame1;        // the board frame, in the client area
    TwipBox frame2;        // the status strip, in the client area
    double outerWidth = 0; // the window with its frame
    double outerHeight = 0;
};

WindowLayout BuiltLayout(int rows, int columns);

// The circle of the piece on (row, column) and its number label, in the board frame.
TwipBox CircleBox(int row, int column);
TwipBox LabelBox(int row, int column);

// The centre of the piece on (row, column).
double CentreX(int column);
double CentreY(int row);

struct LineEnds {
    double x1, y1, x2, y2;
    friend bool operator==(const LineEnds&, const LineEnds&) = default;
};

// The grid lines through the piece centres: rows, columns, then the rising diagonals from the
// left column and from the bottom row, then the falling ones from the left column and from the
// top row; 3R + 3C - 6 in all.
std::vector<LineEnds> DrawLines(int rows, int columns);

} // namespace hopmaze
