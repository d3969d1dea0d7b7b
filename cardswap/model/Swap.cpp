/*
 * Handles clicks on cards, from selecting to exchanging two of them. Click filters out hidden
 * cards, and clickCard keeps up to two selected ones in state.selection; a pair that passes
 * Related and Aligned goes to swapSelected, which exchanges places, tags and grid cells and then
 * starts the win test. The two methods call each other, since a swap deselects its cards by
 * clicking them again.
 */
#include "cardswap/model/CardTable.h"

#include "cardswap/model/CardTag.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace cardswap {

// For the sum of 13, a queen (12) goes with an ace (1) and a 10 with a 3; a king has no such
// partner.
bool Related(const Selection::Slot& a, const Selection::Slot& b)
{
    return a.suit == b.suit || a.value + b.value == 13 || a.value == b.value;
}

// Row 2, column 5 and row 4, column 7 share a diagonal, both differences being 2; cards lying
// between do not matter.
bool Aligned(const Selection::Slot& a, const Selection::Slot& b)
{
    return a.row == b.row || a.column == b.column || std::abs(a.row - b.row) == std::abs(a.column - b.column);
}

void CardTable::Click(TableWindow& window, int n, Order order)
{
    // A card taken off the table (or a hidden target) takes no clicks.
    if (n >= 1 && n <= MaxCards && state.Image1[n].visible)
        clickCard(window, n, order);
}

void CardTable::select(TableWindow& window, int n)
{
    CardImage& image = state.Image1[n];
    image.selected = true;
    image.width = state.Image1[0].width / 1.2;
    image.height = state.Image1[0].height / 1.2;
    window.imageChanged(n);
}

void CardTable::deselect(TableWindow& window, int n)
{
    // Every card has the template's size, so going back to it undoes the shrink exactly.
    CardImage& image = state.Image1[n];
    image.selected = false;
    image.width = state.Image1[0].width;
    image.height = state.Image1[0].height;
    window.imageChanged(n);
}

void CardTable::clickCard(TableWindow& window, int n, Order order)
{
    if (n < 1 || n > MaxCards || !state.Image1[n].loaded)
        return;
    // murrel's targets never move: a click on one selects and deselects nothing.
    if (edition_ == Edition::Murrel && n > 52)
        return;

    Selection& sel = state.selection;
    if (state.Image1[n].selected) {
        deselect(window, n);
        --sel.count;
    } else {
        ++sel.count;
        if (sel.count > 2) {
            sel.count = 2;
        } else {
            sel.slot[sel.count] = SlotFromTag(state.Image1[n].tag);
            select(window, n);
            // Set after the assignment from the tag, which replaces the whole slot.
            sel.slot[sel.count].image = n;
        }
    }

    if (sel.count == 2) {
        if (Related(sel.slot[1], sel.slot[2]) && Aligned(sel.slot[1], sel.slot[2])) {
            swapSelected(window, order);
        } else {
            // A refused second card is clicked again to deselect it, while the first stays
            // selected for another try.
            clickCard(window, sel.slot[2].image, order);
            sel.count = 1;
        }
    }

    if (edition_ != Edition::Murrel)
        CardInRow1();
}

void CardTable::swapSelected(TableWindow& window, Order order)
{
    Selection& sel = state.selection;
    Selection::Slot& first = sel.slot[1];
    Selection::Slot& second = sel.slot[2];
    CardImage& a = state.Image1[first.image];
    CardImage& b = state.Image1[second.image];

    std::swap(a.left, b.left);
    std::swap(a.top, b.top);
    // The first four characters of a tag stay with the card, and the rest changes over with the
    // place. The copy is needed because a.tag is overwritten before b.tag is built; min keeps
    // substr from throwing on a shorter tag.
    const std::string tagA = a.tag;
    a.tag = tagA.substr(0, 4) + b.tag.substr(std::min<std::size_t>(4, b.tag.size()));
    b.tag = b.tag.substr(0, 4) + tagA.substr(std::min<std::size_t>(4, tagA.size()));
    window.imageChanged(first.image);
    window.imageChanged(second.image);
    std::swap(first.image, second.image);
    std::swap(state.TableGrid[first.row][first.column], state.TableGrid[second.row][second.column]);

    clickCard(window, first.image, order);
    clickCard(window, second.image, order);
    // The win test below may swap further cards through clickCard, which has to start from an
    // empty selection.
    sel.count = 0;

    if (edition_ == Edition::Murrel) {
        ++state.Score;
        window.scoreChanged();
        CheckFinish1(window);
        return;
    }
    if (!state.NoScore) {
        ++state.Score;
        window.scoreChanged();
    }
    if (!state.GameFinished) {
        if (order == Order::ColourOnly)
            CheckFinish1(window);
        else
            CheckFinish(window);
    }
}

void CardTable::swapCells(TableWindow& window, int row1, int column1, int row2, int column2)
{
    // The completion swaps as the player does: a click on each card. The order does not matter here,
    // since GameFinished is set while the completion runs.
    clickCard(window, state.TableGrid[row1][column1], Order::ColourOnly);
    // The first click has only selected its card, so the grid is still unchanged here. The pair
    // must pass Related and Aligned, or no swap happens.
    clickCard(window, state.TableGrid[row2][column2], Order::ColourOnly);
}

} // namespace cardswap
