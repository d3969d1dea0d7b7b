#pragma once

#include "numberline/model/NumberLineGame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// A game on a built board. The identity deal gives a board at its minimum: every row holds one
// colour numbered 1 to 10 (a run) and every column pairs equal numbers of one colour.
namespace numberline::test {

inline shell::DateTime At(int hour, int minute, int second)
{
    return shell::DateTime::FromParts(2005, 2, 19, hour, minute, second);
}

class GameTest : public ::testing::Test {
protected:
    explicit GameTest(Variant variant = Variant::Sorvane)
        : game(variant)
    {
    }

    void build(const DealOrder& order = IdentityDealOrder())
    {
        game.Preamble();
        game.PrepareBoard();
        game.DealBoard(order);
    }

    // Gives cells the colour and number listed and scores the board anew.
    void craft(std::initializer_list<std::pair<int, std::pair<int, int>>> cells)
    {
        for (const auto& [cell, what] : cells) {
            game.board.cells[static_cast<std::size_t>(cell)].color = what.first;
            game.board.cells[static_cast<std::size_t>(cell)].number = what.second;
        }
        game.FirstScoring();
    }

    // Cell 15 of colour 1 with a 2 in place of its 6 completes no line: the board scores 2 above
    // its minimum of 0.
    void raiseAboveMinimum() { craft({{15, {1, 2}}}); }

    void click(int cell, shell::DateTime now = At(10, 0, 0))
    {
        game.LabelMouseUp(cell, MouseButton::Left, now);
    }

    const Cell& cell(int i) const { return game.board.cells[static_cast<std::size_t>(i)]; }

    NumberLineGame game;
};

class FreeGameTest : public GameTest {
protected:
    FreeGameTest()
        : GameTest(Variant::FreeSorvane)
    {
    }
};

} // namespace numberline::test
