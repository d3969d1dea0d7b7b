/*
 * Works out what the mouse shows over a card: suit counts or a tooltip, the pointer shape and the
 * zoom picture. MouseOver decodes the card's tag, uses its row and column to look up the table,
 * and remembers the card so that ZoomClick can pass a click on the zoom picture to it.
 */
#include "cardswap/model/CardTable.h"

#include "cardswap/model/CardTag.h"

#include "shell/model/Text.h"

namespace cardswap {

namespace {

// The zoom picture's size on a screen 1024 pixels wide; it scales with the cards.
constexpr double ZoomWidth = 1275;
constexpr double ZoomHeight = 1605;

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// The pointer over a card: whether it may trade places with the selected one, and in which direction.
Pointer PointerFor(const Selection& sel, int n, const Selection::Slot& card)
{
    if (sel.count != 1)
        return Pointer::Default;
    const Selection::Slot& chosen = sel.slot[1];
    // Compared by image number, since a slot read from a tag carries none.
    if (n == chosen.image)
        return Pointer::Cross;
    if (!Related(card, chosen))
        return Pointer::NoDrop;
    if (card.row == chosen.row)
        return Pointer::SizeWE;
    if (card.column == chosen.column)
        return Pointer::SizeNS;
    // Equal rows and columns are handled above, so both signs are 1 or -1 here. Two columns right
    // and two rows down gives 1 + 1 = 2, NWSE; right and up gives 1 - 1 = 0, NESW.
    if (Aligned(card, chosen))
        return Sign(card.column - chosen.column) + Sign(card.row - chosen.row) != 0 ? Pointer::SizeNWSE
                                                                                    : Pointer::SizeNESW;
    return Pointer::NoDrop;
}

} // namespace

HoverHints CardTable::MouseOver(int n, double x, double y, bool zoomTicked)
{
    HoverHints hints;
    if (n < 1 || n > MaxCards || !state.Image1[n].loaded)
        return hints;
    state.lastCardUnderMouse = n;
    const CardImage& image = state.Image1[n];
    const Selection::Slot card = SlotFromTag(image.tag);
    // Row and column index the grids below, so a tag that reads as 0 must stop here.
    const bool inTable = card.row >= 1 && card.row <= MaxRows && card.column >= 1 && card.column <= Columns;
    if (!inTable)
        return hints;

    switch (edition_) {
    case Edition::Pellow:
        for (int i = 0; i < 4; ++i)
            hints.suitCounts[i] = shell::FormatNumber(state.SuitCounts[card.row][i + 1], "##");
        if (x < 300 && card.column == 1) {
            hints.suitPanelShown = true;
            hints.suitPanelLeft = image.left + x + 200;
            hints.suitPanelTop = image.top + y - 300;
        }
        break;
    case Edition::PellowOne:
        for (int i = 0; i < 4; ++i)
            hints.tooltip += SuitLetters[i] + shell::FormatNumber(state.SuitCounts[card.row][i + 1], "00 ");
        break;
    case Edition::Murrel:
        // Murrel's targets are cards 53 to 104 and share rows and columns with the top cards, so
        // the number picks the grid.
        hints.tooltip = std::to_string(n > 52 ? state.TargetGrid[card.row][card.column]
                                              : state.TableGrid[card.row][card.column]);
        break;
    }

    hints.pointer = PointerFor(state.selection, n, card);

    if (zoomTicked && edition_ != Edition::PellowOne) {
        hints.zoomShown = true;
        hints.zoomWidth = ZoomWidth * screenScale_;
        hints.zoomHeight = ZoomHeight * screenScale_;
        // Centres the zoom over the card: a zoom 1275 wide over a card 1075 wide starts 100 to its
        // left. Image1[0] holds the size common to the dealt cards.
        hints.zoomLeft = image.left - (hints.zoomWidth - state.Image1[0].width) / 2;
        hints.zoomTop = image.top - (hints.zoomHeight - state.Image1[0].height) / 2;
        hints.zoomPicture = image.picture;
    }
    return hints;
}

void CardTable::ZoomClick(TableWindow& window, Order order)
{
    // Zero means no card has been pointed at since the images were last unloaded.
    if (state.lastCardUnderMouse != 0)
        Click(window, state.lastCardUnderMouse, order);
}

} // namespace cardswap
