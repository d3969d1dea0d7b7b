#include "numberline/model/HitTest.h"
#include "numberline/model/NumberLineGame.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace numberline {

namespace {

bool Aligned(int a, int b)
{
    const int dr = a / 10 - b / 10, dc = a % 10 - b % 10;
    return dr == 0 || dc == 0 || std::abs(dr) == std::abs(dc);
}

} // namespace

void NumberLineGame::FrameMouseUp(MouseButton button, double x, double y, shell::DateTime now)
{
    if (!inPlay)
        return;
    const std::optional<int> cell = HitCell(cellTemplate_, x, y);
    if (!cell)
        return;
    switch (button) {
    case MouseButton::Left:
        // sorvane takes only circles whose number shows; freesorvane selects a hidden circle too.
        if (freeCells() || LabelShown(*cell))
            LabelMouseUp(*cell, button, now);
        break;
    case MouseButton::Right:
        if (LabelShown(*cell))
            ToggleOtherColours(*cell);
        break;
    case MouseButton::Middle:
        break;
    }
}

void NumberLineGame::LabelMouseUp(int cell, MouseButton button, shell::DateTime now)
{
    if (!inPlay)
        return;
    if (button != MouseButton::Left) {
        ToggleOtherColours(cell);
        return;
    }
    if (!freeCells() && ClickCount == 0) {
        // Only whether a click came matters: the first starts the clock.
        ClickCount = 1;
        StartClock(now);
    }
    if (SelectState == 0)
        Select(cell);
    else if (freeCells())
        SecondClickFree(cell, now);
    else
        SecondClick(cell);
}

void NumberLineGame::Select(int cell)
{
    SelectedCell = cell;
    const Cell& c = board.cells[static_cast<std::size_t>(cell)];
    // A free cell blinks "*" and leaves no number to restore.
    BlinkCaption = IsFreeCell(c, variant_) ? std::string() : c.caption();
    Timer1 = true;
    blinkPhase_ = false;
    SelectState = 1;
}

void NumberLineGame::EndBlink()
{
    Timer1 = false;
    blinkPhase_ = false;
}

void NumberLineGame::SecondClick(int cell)
{
    Cell& selected = board.cells[static_cast<std::size_t>(SelectedCell)];
    Cell& clicked = board.cells[static_cast<std::size_t>(cell)];
    if (cell == SelectedCell) {
        EndBlink();
        SelectState = 0;
        return;
    }
    if (clicked.color != selected.color || !Aligned(cell, SelectedCell))
        return;
    EndBlink();
    std::swap(selected.number, clicked.number);
    const int colour = clicked.color;
    CountStep(colour);
    SelectState = 0;
    ScoreColor = colour;
    CheckLine(colour);
}

void NumberLineGame::SecondClickFree(int cell, shell::DateTime now)
{
    Cell& selected = board.cells[static_cast<std::size_t>(SelectedCell)];
    Cell& clicked = board.cells[static_cast<std::size_t>(cell)];
    const bool selectedFree = IsFreeCell(selected, variant_), clickedFree = IsFreeCell(clicked, variant_);
    if (selectedFree == clickedFree && selected.color != clicked.color)
        return; // two numbered circles of different colours
    if (cell == SelectedCell) {
        EndBlink();
        SelectState = 0;
        return;
    }
    if (!Aligned(cell, SelectedCell))
        return;
    EndBlink();
    const int colour = std::min(selected.color, clicked.color);
    SelectState = 0;
    if (colour == FreeColor)
        return; // two free cells: the selection just ends
    // The circles trade everything that makes them what they are, their shown or hidden state
    // included, so that every colour stays shown or hidden as a whole.
    std::swap(selected.color, clicked.color);
    std::swap(selected.number, clicked.number);
    std::swap(selected.shown, clicked.shown);
    selected.completed = false;
    clicked.completed = false;
    CountStep(colour);
    if (StepTotal() == 1) {
        StartClock(now);
    } else if (clockHeldBySave_) {
        // It goes on from the same start; a game that has ended keeps its time.
        Timer2 = true;
        clockHeldBySave_ = false;
    }
    ScoreColor = colour;
    CheckLine(colour);
    CheckLine(FreeColor);
}

void NumberLineGame::CountStep(int colour)
{
    ++StepCount[static_cast<std::size_t>(colour)];
    Label4[static_cast<std::size_t>(colour)] = std::to_string(StepCount[static_cast<std::size_t>(colour)]);
    Label4[0] = std::to_string(StepTotal());
}

void NumberLineGame::ToggleOtherColours(int cell)
{
    const int colour = board.cells[static_cast<std::size_t>(cell)].color;
    for (Cell& c : board.cells)
        if (c.color != colour)
            c.shown = !c.shown;
}

void NumberLineGame::ShowOnly(int colour)
{
    for (Cell& c : board.cells)
        c.shown = c.color == colour || IsFreeCell(c, variant_);
}

void NumberLineGame::FilterClick(int k)
{
    if (!inPlay || k < 0 || k > 5 || (freeCells() && k == FreeColor))
        return;
    if (k == 0) {
        for (Cell& c : board.cells)
            c.shown = true;
        EndBlink();
        SelectState = 0;
    } else {
        ShowOnly(k);
        ScoreColor = k;
    }
    CheckLine(ScoreColor);
    if (freeCells())
        CheckLine(FreeColor);
}

void NumberLineGame::BlinkTick()
{
    if (Timer1 && SelectState == 1)
        blinkPhase_ = !blinkPhase_;
}

} // namespace numberline
