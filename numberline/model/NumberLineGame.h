#pragma once

#include "numberline/model/Board.h"
#include "numberline/model/CellTemplate.h"
#include "numberline/model/ColorTab.h"
#include "numberline/model/DealOrder.h"
#include "numberline/model/LineGroup.h"
#include "numberline/model/PartnerCounts.h"
#include "numberline/model/Variant.h"
#include "shell/model/DateTime.h"

#include <array>
#include <string>

namespace numberline {

enum class MouseButton { Left, Right, Middle };

// The game of the main window: the board, the selection, the steps, the scores with their
// minimum and the clock, with the texts of the strips and the enabled state of the timers. The
// window calls the commands below from its handlers and then shows what they left.
class NumberLineGame {
public:
    explicit NumberLineGame(Variant variant);

    Variant variant() const { return variant_; }
    bool freeCells() const { return variant_ == Variant::FreeSorvane; }
    const ColorTab& colorTab() const { return colorTab_; }
    const CellTemplate& cellTemplate() const { return cellTemplate_; }

    // The New and Open preamble: scores blank, steps "0" (freesorvane: no steps for free cells),
    // the clock stopped at " 0:00:00".
    void Preamble();
    // StartGame up to the choice of the layout: the blink stopped, the previous board discarded,
    // the new cells and lines placed, the board and strips taking clicks.
    void PrepareBoard();
    // StartGame from the layout on: the circles coloured and numbered, every colour scored and
    // the minimum found; the selection, steps and clicks at 0.
    void DealBoard(const DealOrder& order);
    // The first scoring of a board whose circles are coloured and numbered: every colour scored,
    // the minimum found, the selection, steps and clicks at 0.
    void FirstScoring();

    // A MouseUp on the board frame at (x, y) twips, where no number label is.
    void FrameMouseUp(MouseButton button, double x, double y, shell::DateTime now);
    // A MouseUp on the number label of a cell.
    void LabelMouseUp(int cell, MouseButton button, shell::DateTime now);
    // A click on score label or steps label k (0 shows every colour, 1 to 5 one colour).
    void FilterClick(int k);
    // Timer1: the selected circle's number blinks.
    void BlinkTick();
    // Timer2: the clock display.
    void ClockTick(shell::DateTime now);
    // The blink and the clock display stopped while a panel waits (Save); the number stays shown
    // and the selection stays.
    void StopTimers();

    // What a number label shows, with the blink applied.
    std::string Caption(int cell) const;
    bool LabelShown(int cell) const;
    // The tooltip of a number label: its caption, two blanks and its tag.
    std::string Tooltip(int cell) const;
    // The sum of the five colours' steps.
    long long StepTotal() const;

    // Re-scores one colour over the 54 lines and writes the score of ScoreColor; ends the game
    // when the total has reached its minimum after a move.
    void CheckLine(int colour);
    // The minimum score: the numbers on circles that share no line with one of their colour.
    void FindMinScore();

    Board board;

    int SelectState = 0;
    int SelectedCell = 0;
    std::array<long long, 6> StepCount{};
    int ClickCount = 0; // sorvane: 0 until the first counted click, then 1
    std::string BlinkCaption;
    int ScoreColor = 0;
    std::array<int, 6> MinScore{};
    PartnerCounts PartnerCount{};
    shell::DateTime StartTime;

    // Score labels Label2(0 to 5), steps labels Label4(0 to 5), the hidden minimum row Label7(0
    // to 5), the clock Label5 and the game-over lines Label8(0 to 2).
    std::array<std::string, 6> Label2;
    std::array<std::string, 6> Label4;
    std::array<std::string, 6> Label7;
    std::string Label5;
    std::array<std::string, 3> Label8;
    // Timer1 (the blink) and Timer2 (the clock display) enabled.
    bool Timer1 = false;
    bool Timer2 = false;
    // The board frame and the strips take clicks.
    bool inPlay = false;
    // Counts the showings of the game-over panel; the window shows it when this changes.
    int gameOverShowings = 0;

private:
    void FillBuf(int colour, int row, int column);
    void CheckBuf();
    void ScorePass();
    void GameEndTest();

    void Select(int cell);
    void SecondClick(int cell);
    void SecondClickFree(int cell, shell::DateTime now);
    void EndBlink();
    void CountStep(int colour);
    void StartClock(shell::DateTime now);
    void ToggleOtherColours(int cell);
    void ShowOnly(int colour);
    void DrawCentred(Cell& cell, double scale) const;

    Variant variant_;
    ColorTab colorTab_;
    CellTemplate cellTemplate_;
    LineBuf lineBuf_;
    // The selected number is in the other half of its blink.
    bool blinkPhase_ = false;
    // freesorvane: a Save stopped the running clock display; the next move sets it going again.
    bool clockHeldBySave_ = false;
};

} // namespace numberline
