#pragma once

#include "cardswap/model/CardTable.h"

#include <optional>

// Card sizes and places of the deals and the resizes, in twips.
namespace cardswap {

// A card size and a grid of places: the card at row r, column c lies at
// left + stepX x (c - 1), top + stepY x (r - 1).
struct CardGrid {
    double width = 0, height = 0;
    double left = 0, top = 0, stepX = 0, stepY = 0;
    double leftOf(int column) const { return left + stepX * (column - 1); }
    double topOf(int row) const { return top + stepY * (row - 1); }
};

// The screen scale of the table: the screen width in twips over 15360.
double ScreenScale(double screenWidth);
// The height factor of the cards: one pack lies on fewer rows, so its cards get more height.
double HeightFactor(std::optional<CardSetOption> tableOption);

// pellow and pellowone: where the deal puts the cards. murrel: where its deal puts the targets.
CardGrid DealGrid(Edition edition, std::optional<CardSetOption> tableOption, const DealGeometry& geometry);
// murrel's top cards: the target grid moved right and down, so a strip of every target shows.
CardGrid TopCardGrid(const CardGrid& targets, double screenWidth);

struct ResizeLayout {
    TableSize size; // of the play form and Frame1
    CardGrid cards;
};
// The resize of pellow and pellowone, for every window size. murrel has none.
std::optional<ResizeLayout> ResizeGrid(Edition edition, std::optional<CardSetOption> tableOption,
                                       double mainWidth, double mainHeight, double playTop,
                                       double screenWidth);

} // namespace cardswap
