#pragma once

#include "cardswap/model/CardTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cardswap::test {

// Records what the table asks of its window, in order.
class RecordingWindow : public TableWindow {
public:
    void SoundMaintenance() override { log("sound"); }
    void Distribution() override
    {
        ++distributions;
        log("dist");
    }
    void RemCard() override
    {
        ++removals;
        log("rem");
    }
    void pause(double seconds) override
    {
        pauses.push_back(seconds);
        log("pause " + std::to_string(seconds));
    }
    void imageChanged(int n) override { log("changed " + std::to_string(n)); }
    void imagesUnloaded() override { log("unloaded"); }
    void scoreChanged() override { log("score"); }
    void showGameOver(const std::string& scoreLine, const std::string& timeLine) override
    {
        gameOvers.emplace_back(scoreLine, timeLine);
        log("gameover");
    }

    int count(const std::string& event) const
    {
        int n = 0;
        for (const auto& e : events)
            n += e == event;
        return n;
    }
    void clear()
    {
        events.clear();
        pauses.clear();
        gameOvers.clear();
        distributions = removals = 0;
    }

    std::vector<std::string> events;
    std::vector<double> pauses;
    std::vector<std::pair<std::string, std::string>> gameOvers;
    int distributions = 0;
    int removals = 0;

private:
    void log(std::string event) { events.push_back(std::move(event)); }
};

using Layout = std::array<int, MaxCards + 1>;

// Every position holding its own number: row r, column c holds card (r - 1) x 13 + c, so with two
// packs the rows run V, F, D, H of the first pack and then of the second, each from ace to king.
inline Layout IdentityLayout(int cards)
{
    Layout layout{};
    for (int p = 1; p <= cards; ++p)
        layout[p] = p;
    return layout;
}

// A layout from rows of card numbers, row 1 first.
inline Layout LayoutOfRows(const std::vector<std::vector<int>>& rows)
{
    Layout layout{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            layout[r * Columns + c + 1] = rows[r][c];
    return layout;
}

inline const DealGeometry DesignFrame{10005, 6435, 15360};

// Deals a stored layout as Open does.
inline void DealOpened(CardTable& table, TableWindow& window, const Layout& layout,
                       std::optional<CardSetOption> option, bool secondDesign,
                       shell::DateTime now = shell::DateTime::FromParts(2024, 5, 1, 10, 0, 0),
                       const DealGeometry& geometry = DesignFrame)
{
    table.CardsTags();
    table.state.TableOption = option;
    table.state.CardCount = option == CardSetOption::OneSet ? 52 : MaxCards;
    table.state.dealMode = DealMode::Opened;
    table.state.GameFinished = false;
    table.state.Layout = layout;
    table.LoadCards(window, geometry, secondDesign, now);
    table.CardInRow1();
}

inline int CardAt(const CardTable& table, int row, int column)
{
    return table.state.TableGrid[row][column];
}

// Every card's tag and place agree with the cell TableGrid puts it in.
inline void ExpectTagsMatchGrid(const CardTable& table, int rows)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= Columns; ++c) {
            const std::string& tag = table.state.Image1[CardAt(table, r, c)].tag;
            ASSERT_EQ(tag.size(), 8u);
            EXPECT_EQ(std::stoi(tag.substr(4, 2)), r) << tag;
            EXPECT_EQ(std::stoi(tag.substr(6, 2)), c) << tag;
        }
}

} // namespace cardswap::test
