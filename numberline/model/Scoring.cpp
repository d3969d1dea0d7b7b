/*
 * Rescores one colour after a swap or a filter click. CheckLine clears that colour's marks,
 * gathers its cells line by line in the shared lineBuf_ and marks completed groups; ScorePass then
 * turns the marks into label texts and drawing sizes. GameEndTest compares the total with
 * MinScore[0], so FindMinScore has to run for a board before its first scoring. The total is
 * summed from the label texts, which makes those labels state and not mere display.
 */
#include "numberline/model/NumberLineGame.h"
#include "numberline/model/ScoringLines.h"
#include "shell/model/Text.h"

namespace numberline {

namespace {

constexpr double SmallScale = 0.7;

} // namespace

void NumberLineGame::DrawCentred(Cell& cell, double scale) const
{
    // Both boxes shrink about the marker's middle, so the label stays centred on its circle at
    // either scale.
    const TwipBox& m = cell.marker;
    const double cw = cellTemplate_.circle.width * scale, ch = cellTemplate_.circle.height * scale;
    const double lw = cellTemplate_.label.width * scale, lh = cellTemplate_.label.height * scale;
    cell.circle = {m.left + m.width / 2 - cw / 2, m.top + m.height / 2 - ch / 2, cw, ch};
    cell.label = {m.left + m.width / 2 - lw / 2, m.top + m.height / 2 - lh / 2, lw, lh};
    cell.fontSize = cellTemplate_.fontSize * scale;
}

// The marks are renewed for the given colour, but ScorePass adds up ScoreColor, so a caller sets
// ScoreColor first.
void NumberLineGame::CheckLine(int colour)
{
    for (Cell& cell : board.cells) {
        if (cell.color == colour) {
            // A swap may have broken up a group, so the old marks and small sizes go before the
            // lines are walked.
            cell.completed = false;
            DrawCentred(cell, 1.0);
        }
    }
    for (const std::vector<int>& line : ScoringLines()) {
        lineBuf_ = LineBuf{};
        for (const int cell : line)
            FillBuf(colour, cell / 10, cell % 10);
        CheckBuf();
    }
    // The marks only grow during a pass, so the score and the end test are taken once, when
    // the pass is over.
    ScorePass();
    GameEndTest();
}

void NumberLineGame::FillBuf(int colour, int row, int column)
{
    const int i = 10 * row + column;
    const Cell& cell = board.cells[static_cast<std::size_t>(i)];
    if (cell.color == colour)
        lineBuf_.add(i, cell.number);
}

void NumberLineGame::CheckBuf()
{
    if (!GroupCompleted(lineBuf_))
        return;
    for (int k = 0; k < lineBuf_.count; ++k)
        board.cells[static_cast<std::size_t>(lineBuf_.cells[static_cast<std::size_t>(k)])].completed = true;
}

void NumberLineGame::ScorePass()
{
    int score = 0;
    for (Cell& cell : board.cells) {
        if (IsFreeCell(cell, variant_)) {
            DrawCentred(cell, SmallScale); // free cells are always drawn small and never scored
            continue;
        }
        if (cell.color != ScoreColor)
            continue;
        // Only numbers outside completed groups count: with just a 3 and a 7 unmarked the score is
        // 10.
        if (!cell.completed)
            score += cell.number;
        else if (cell.shown)
            DrawCentred(cell, SmallScale);
    }
    if (!(freeCells() && ScoreColor == FreeColor))
        Label2[static_cast<std::size_t>(ScoreColor)] = std::to_string(score);
    long long total = 0;
    for (int k = 1; k <= 5; ++k)
        total += shell::ReadNumber(Label2[static_cast<std::size_t>(k)]);
    Label2[0] = std::to_string(total);
}

void NumberLineGame::GameEndTest()
{
    const long long total = shell::ReadNumber(Label2[0]);
    const long long steps = shell::ReadNumber(Label4[0]);
    // The step test keeps a board that starts at its minimum from ending the game before a move.
    if (MinScore[0] == total && steps > 0) {
        Label8 = {"Score:    " + Label2[0], "Steps:    " + Label4[0], "Time:   " + Label5};
        Timer2 = false;
        ++gameOverShowings;
    } else if (!freeCells()) {
        Timer2 = true;
    }
}

void NumberLineGame::FindMinScore()
{
    MinScore.fill(0);
    for (int i = 0; i < Board::CellCount; ++i) {
        const int r = i / 10, c = i % 10;
        const int colour = board.cells[static_cast<std::size_t>(i)].color;
        int count = 1;
        for (int j = 0; j < Board::CellCount; ++j) {
            if (j == i || board.cells[static_cast<std::size_t>(j)].color != colour)
                continue;
            const int rj = j / 10, cj = j % 10;
            // Falling diagonals share column minus row, rising ones the sum: cells 12 and 45 both
            // give 1, cells 18 and 45 both give 9.
            if (rj == r || cj == c || cj - rj == c - r || rj + cj == r + c)
                ++count;
        }
        PartnerCount[static_cast<std::size_t>(i)] = count;
    }
    for (int i = 0; i < Board::CellCount; ++i) {
        const Cell& cell = board.cells[static_cast<std::size_t>(i)];
        // A count of 1 means no aligned cell of the same colour, so SecondClick can never swap
        // this number away and it belongs to the minimum.
        if (PartnerCount[static_cast<std::size_t>(i)] == 1) {
            MinScore[static_cast<std::size_t>(cell.color)] += cell.number;
            MinScore[0] += cell.number;
        }
    }
    for (std::size_t k = 0; k < MinScore.size(); ++k)
        Label7[k] = std::to_string(MinScore[k]);
}

} // namespace numberline
