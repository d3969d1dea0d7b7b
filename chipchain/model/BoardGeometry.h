#pragma once

#include "chipchain/model/GameParameters.h"

// Where the builder puts the board, in twips.
namespace chipchain {

// The side of a cell: the smaller of nearest(7500 / Cols) and nearest(7500 / Rows); 0 while the
// parameters are not set.
int CellSize(int rows, int cols);

// The board box Picture1: 40 twips more than its cells each way, centred in the 7500 twips of
// the board area from left 50, at top 50.
struct BoxPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
BoxPlace BoardBoxPlace(const GameParameters& params, int cellSize);

// The chip circle Shape2 and the number label Label1, scaled from their 375-twip design cell
// (single precision, as the templates keep their sizes).
struct ChipTemplates {
    float circle = 0;      // width and height of Shape2
    float label = 0;       // width and height of Label1
    float labelPoints = 0; // font size of Label1
};
ChipTemplates ScaledTemplates(int cellSize);

// The first column of the start arch: nearest((Cols - Chips + 2) / 2).
int ArchStart(int cols, int chips);

} // namespace chipchain
