#include "cardswap/model/CardTable.h"

#include "cardswap/model/CardTag.h"
#include "cardswap/model/Geometry.h"
#include "cardswap/model/Shuffle.h"

namespace cardswap {

namespace {

// The picture card n shows: the second pack shows the first design unless the second is asked for.
int FaceOf(int card, bool secondDesign)
{
    return secondDesign ? card : (card - 1) % 52 + 1;
}

bool IsCard(int n)
{
    return n >= 1 && n <= MaxCards;
}

} // namespace

void CardTable::LoadCards(TableWindow& window, const DealGeometry& geometry, bool secondDesign,
                          shell::DateTime now)
{
    state.clockRunning = false;
    window.SoundMaintenance();
    if (state.DealCount >= 1)
        unloadImages(window);
    ++state.DealCount;
    screenScale_ = ScreenScale(geometry.screenWidth);

    if (edition_ == Edition::Murrel)
        dealLayers(window, geometry);
    else
        dealRows(window, geometry, secondDesign);

    state.selection = Selection{};
    state.ElapsedTime = shell::DateTime();
    state.WonTime.reset();
    state.StartTime = now;
    state.clockRunning = true;
    state.Score = 0;
    // The menu bar would otherwise show the last game's count until the first swap of this one.
    window.scoreChanged();
    state.ClockHidden = false;
}

void CardTable::unloadImages(TableWindow& window)
{
    for (int n = 1; n <= MaxCards; ++n)
        state.Image1[n] = CardImage{};
    nextZ_ = 0;
    // No zoom click may reach a card of the game that goes.
    state.lastCardUnderMouse = 0;
    window.imagesUnloaded();
}

void CardTable::dealRows(TableWindow& window, const DealGeometry& geometry, bool secondDesign)
{
    if (edition_ == Edition::PellowOne)
        state.CardCount = MaxCards;
    const int rows = rowCount();
    if (state.dealMode == DealMode::New) {
        state.Layout.fill(0);
        ShuffleInto(state.Layout, random_, 1, rows * Columns, 1);
    }

    // Rows beyond the game stay empty, so nothing of an earlier two-pack game lingers in them.
    for (int r = 1; r <= MaxRows; ++r)
        for (int c = 1; c <= Columns; ++c)
            state.TableGrid[r][c] = r <= rows ? state.Layout[(r - 1) * Columns + c] : 0;

    const CardGrid grid = DealGrid(edition_, state.TableOption, geometry);
    state.Image1[0].width = grid.width;
    state.Image1[0].height = grid.height;

    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= Columns; ++c) {
            const int n = state.TableGrid[r][c];
            if (IsCard(n))
                dealImage(window, n, FaceOf(n, secondDesign), grid.leftOf(c), grid.topOf(r), r, c, true);
        }
}

void CardTable::dealLayers(TableWindow& window, const DealGeometry& geometry)
{
    state.CardCount = MaxCards;
    if (state.dealMode == DealMode::New) {
        ShuffleInto(state.Layout, random_, 1, 52, 1);
        ShuffleInto(state.Layout, random_, 53, 52, 53);
    }
    for (int r = 1; r <= MaxRows; ++r)
        for (int c = 1; c <= Columns; ++c) {
            const bool inTable = r <= 4;
            state.TableGrid[r][c] = inTable ? state.Layout[(r - 1) * Columns + c] : 0;
            state.TargetGrid[r][c] = inTable ? state.Layout[52 + (r - 1) * Columns + c] : 0;
        }

    const CardGrid targets = DealGrid(edition_, state.TableOption, geometry);
    const CardGrid tops = TopCardGrid(targets, geometry.screenWidth);
    state.Image1[0].width = targets.width;
    state.Image1[0].height = targets.height;

    // Only the targets of the rows in play are shown, and only they cost the sound and the pause.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= Columns; ++c) {
            const int slot = 52 + (r - 1) * Columns + c;
            const int n = state.TargetGrid[r][c];
            if (IsCard(n))
                dealImage(window, n, n, targets.leftOf(c), targets.topOf(r), r, c,
                          slot <= state.LevelCards + 52);
        }
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= Columns; ++c) {
            const int n = state.TableGrid[r][c];
            if (IsCard(n))
                dealImage(window, n, n, tops.leftOf(c), tops.topOf(r), r, c, true);
        }
}

void CardTable::dealImage(TableWindow& window, int n, int picture, double left, double top, int row,
                          int column, bool shown)
{
    CardImage& image = state.Image1[n];
    image = CardImage{};
    image.loaded = true;
    image.left = left;
    image.top = top;
    image.width = state.Image1[0].width;
    image.height = state.Image1[0].height;
    image.picture = picture;
    image.tag = MakeCardTag(picture, row, column);
    // Each card dealt comes in front of those before it.
    image.z = ++nextZ_;
    window.imageChanged(n);
    if (!shown)
        return;
    window.Distribution();
    image.visible = true;
    window.imageChanged(n);
    window.pause(0.002);
}

} // namespace cardswap
