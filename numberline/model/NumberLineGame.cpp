/*
 * Runs the start of a game, its clock and the texts of its number labels. Preamble resets the
 * strips, PrepareBoard lays out a fresh board, and DealBoard colours and scores it, which needs
 * the cells already placed. The blink phase, selection and Timer1 together decide what Caption and
 * LabelShown report.
 */
#include "numberline/model/NumberLineGame.h"

#include "shell/model/Text.h"

namespace numberline {

namespace {

const std::string ClockZero = " 0:00:00";

} // namespace

NumberLineGame::NumberLineGame(Variant variant)
    : board(CellTemplate{})
    , variant_(variant)
    , colorTab_(MakeColorTab(variant))
{
    Label4.fill("0");
    if (freeCells())
        Label4[FreeColor].clear();
    Label5 = freeCells() ? "00:00:00" : ClockZero;
}

void NumberLineGame::Preamble()
{
    Label2.fill(std::string());
    Label4.fill("0");
    if (freeCells())
        Label4[FreeColor].clear(); // free cells make no steps
    Timer2 = false;
    Label5 = ClockZero;
}

void NumberLineGame::PrepareBoard()
{
    // No selection outlives the old board.
    EndBlink();
    board.clear(cellTemplate_);
    board.place();
    inPlay = true;
}

void NumberLineGame::DealBoard(const DealOrder& order)
{
    board.colour(order, variant_);
    FirstScoring();
}

void NumberLineGame::FirstScoring()
{
    // ScoreColor is set along with the argument because CheckLine writes its score under
    // ScoreColor. Steps are cleared first, so no colour is scored with the last game's count.
    for (int k = 1; k <= 5; ++k) {
        StepCount[static_cast<std::size_t>(k)] = 0;
        ScoreColor = k;
        CheckLine(k);
    }
    FindMinScore();
    SelectState = 0;
    ClickCount = 0;
    clockHeldBySave_ = false;
}

void NumberLineGame::StartClock(shell::DateTime now)
{
    StartTime = now;
    Timer2 = true;
}

void NumberLineGame::ClockTick(shell::DateTime now)
{
    // In sorvane the display stays at zero until the first counted click; freesorvane has no such
    // wait.
    if (!freeCells() && ClickCount == 0)
        Label5 = ClockZero;
    else
        Label5 = shell::FormatDateTime(now - StartTime, " h:mm:ss");
}

void NumberLineGame::StopTimers()
{
    EndBlink();
    // The old flag is kept, since a second call finds Timer2 already off and would otherwise
    // forget that the clock was running.
    clockHeldBySave_ = clockHeldBySave_ || Timer2;
    Timer2 = false;
}

long long NumberLineGame::StepTotal() const
{
    long long total = 0;
    for (int k = 1; k <= 5; ++k)
        total += StepCount[static_cast<std::size_t>(k)];
    return total;
}

std::string NumberLineGame::Caption(int cell) const
{
    const Cell& c = board.cells[static_cast<std::size_t>(cell)];
    const bool blinking = freeCells() && Timer1 && SelectState == 1 && SelectedCell == cell;
    if (!blinking)
        return c.caption();
    // A free cell has no number to blink, so it shows a star in the phase where a numbered cell
    // goes blank.
    if (IsFreeCell(c, variant_))
        return blinkPhase_ ? "*" : "";
    return blinkPhase_ ? "" : BlinkCaption;
}

bool NumberLineGame::LabelShown(int cell) const
{
    // Sorvane blinks by hiding the whole label, while freesorvane leaves it shown and changes the
    // caption.
    const bool blinkedOff = !freeCells() && blinkPhase_ && SelectState == 1 && SelectedCell == cell;
    return board.cells[static_cast<std::size_t>(cell)].shown && !blinkedOff;
}

std::string NumberLineGame::Tooltip(int cell) const
{
    return Caption(cell) + "  " + std::to_string(board.cells[static_cast<std::size_t>(cell)].tag());
}

} // namespace numberline
