/*
 * Decides whether the table is won and plays out the ending. Murrel counts uncovered targets in
 * checkCovering; the other editions compare neighbouring cards through allNeighbours. CheckFinish
 * wants the full order, while CheckFinish1 is content with one suit per row and then sorts the
 * table itself with ordinary swaps. GameFinished, left set by allNeighbours, keeps those swaps
 * from starting the test again, and a won game ends in showWon.
 */
#include "cardswap/model/CardTable.h"

#include "cardswap/model/CardTag.h"

#include "shell/model/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace cardswap {

namespace {

std::string TimeLine(const shell::DateTime& elapsed)
{
    return "Time:   " + shell::FormatDateTime(elapsed, " h:mm:ss");
}

std::string ScoreLine(std::string_view head, int score)
{
    return std::string(head) + shell::FormatNumber(score, "###0") + std::string(16, ' ');
}

} // namespace

bool CardTable::allNeighbours(const std::function<bool(const std::string&, const std::string&)>& inOrder)
{
    // GameFinished stays set while the test runs and after a won game.
    state.GameFinished = true;
    for (int r = 1; r <= rowCount(); ++r)
        for (int c = 1; c < Columns; ++c) {
            const std::string& here = state.Image1[state.TableGrid[r][c]].tag;
            const std::string& next = state.Image1[state.TableGrid[r][c + 1]].tag;
            if (here.size() < 4 || next.size() < 4 || !inOrder(here, next)) {
                state.GameFinished = false;
                return false;
            }
        }
    return true;
}

void CardTable::CheckFinish(TableWindow& window)
{
    if (edition_ == Edition::Murrel) {
        checkCovering(window);
        return;
    }
    // Every row from king at column 1 down to ace at column 13, in one deck and suit.
    if (!allNeighbours([](const std::string& here, const std::string& next) {
            // Twelve steps down by one across 13 columns leave room only for 13 to 1, so the
            // king's place needs no test of its own.
            return here.substr(0, 2) == next.substr(0, 2) && TagValue(here) == TagValue(next) + 1;
        }))
        return;
    removeCards(window, 0.02);
    showWon(window, "Score:    ");
}

void CardTable::CheckFinish1(TableWindow& window)
{
    if (edition_ == Edition::Murrel) {
        checkCovering(window);
        return;
    }
    // Every row of one suit.
    if (!allNeighbours(
            [](const std::string& here, const std::string& next) { return TagSuit(here) == TagSuit(next); }))
        return;
    // swapSelected adds a point for each swap unless NoScore is set, so the completion stays out
    // of the player's score.
    state.NoScore = true;
    completeColourOrder(window);
    state.NoScore = false;
    removeCards(window, 0.005);
    showWon(window, "Score:   ");
}

void CardTable::completeColourOrder(TableWindow& window)
{
    const int rows = rowCount();
    // Looks the tag up anew at each call, since the swaps below change what a cell holds.
    auto tagAt = [this](int r, int c) -> const std::string& {
        return state.Image1[state.TableGrid[r][c]].tag;
    };

    // Phase 1: the second row of a suit must end with the second deck.
    std::array<char, MaxRows + 1> keyDeck{};
    std::vector<std::pair<int, int>> suitPairs;
    for (int r = 1; r <= rows; ++r) {
        // A row keeps w unless an earlier row has the same suit. Column 1 speaks for the whole
        // row, which the win test has found to be of one suit.
        keyDeck[r] = 'w';
        for (int q = 1; q < r; ++q)
            if (TagSuit(tagAt(q, 1)) == TagSuit(tagAt(r, 1))) {
                keyDeck[r] = 'y';
                suitPairs.emplace_back(q, r);
                break;
            }
    }

    // Phase 2: each row's key-deck cards to its left.
    for (int r = 1; r <= rows; ++r)
        for (int j = 1; j < Columns; ++j)
            for (int k = j + 1; k <= Columns; ++k)
                if (TagDeck(tagAt(r, k)) == keyDeck[r] && TagDeck(tagAt(r, j)) != keyDeck[r]) {
                    // Packing to the left prepares phase 3: if the first row of a pair has 8 w and
                    // 5 y, the second has 8 y and 5 w, so the strays of both lie in columns 9 to
                    // 13 and can change over column by column.
                    swapCells(window, r, j, r, k);
                    window.pause(0.005);
                }

    // Phase 3: the cards of the second deck across to the later row of their pair.
    for (const auto& [d, e] : suitPairs)
        for (int k = 1; k <= Columns; ++k)
            if (TagDeck(tagAt(d, k)) == 'y') {
                swapCells(window, d, k, e, k);
                window.pause(0.005);
            }

    // Phase 4: every row from king down to ace.
    for (int r = 1; r <= rows; ++r)
        for (int k = 1; k < Columns; ++k)
            for (int l = k + 1; l <= Columns; ++l)
                if (TagValue(tagAt(r, k)) < TagValue(tagAt(r, l))) {
                    // A row starting 3, 7, 13 becomes 7, 3, 13, then 13, 3, 7, then 13, 7, 3:
                    // after each k the highest card left stands at k.
                    swapCells(window, r, k, r, l);
                    window.pause(0.005);
                }
}

void CardTable::removeCards(TableWindow& window, double pauseSeconds)
{
    for (int r = 1; r <= rowCount(); ++r)
        for (int c = 1; c <= Columns; ++c) {
            const int n = state.TableGrid[r][c];
            if (n < 1 || n > MaxCards)
                continue;
            // The grid keeps its numbers; the card is only hidden, and Click then ignores it.
            state.Image1[n].visible = false;
            window.imageChanged(n);
            window.RemCard();
            window.pause(pauseSeconds);
        }
}

void CardTable::checkCovering(TableWindow& window)
{
    state.GameFinished = true;
    int uncovered = 0;
    // One row per 13 level cards, so 26 gives two rows.
    for (int r = 1; r <= std::clamp(state.LevelCards / Columns, 0, 4); ++r)
        for (int c = 1; c <= Columns; ++c) {
            const int target = state.TargetGrid[r][c];
            if (target < 1 || target > MaxCards)
                continue;
            // Target 60 is covered by card 8 and no other, as 60 - 8 = 52.
            const bool covered = target - state.TableGrid[r][c] == 52;
            if (!covered)
                ++uncovered;
            // Targets whose visibility is already right are passed over, so the window hears only
            // of changes.
            if (state.Image1[target].visible == !covered)
                continue;
            state.Image1[target].visible = !covered;
            window.imageChanged(target);
        }
    // A swap after a win that uncovers a target takes the game back into play.
    if (uncovered > 0) {
        state.WonTime.reset();
        return;
    }
    showWon(window, "Score:   ");
}

void CardTable::showWon(TableWindow& window, std::string_view scoreHead)
{
    // StoredGameOf prefers this time to the running clock for as long as it is set.
    state.WonTime = state.ElapsedTime;
    window.showGameOver(ScoreLine(scoreHead, state.Score), TimeLine(state.ElapsedTime));
    state.ClockHidden = true;
}

} // namespace cardswap
