#pragma once

#include "cardswap/model/LevelFile.h"
#include "shell/model/DateTime.h"
#include "shell/model/Random.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The card table of the card-swap patience games: one model serves pellow, its earlier edition
// pellowone and the covered-targets game murrel. Positions and sizes are twips. The table runs
// every command to its end and tells its window what to show through TableWindow.
namespace cardswap {

enum class Edition { Pellow, PellowOne, Murrel };

// The card-set option of a game, stored as one digit "0".."3".
enum class CardSetOption { OneSet, TwoSimilar, TwoDifferent, Unoffered };
char DigitOf(CardSetOption option);
std::optional<CardSetOption> OptionFromDigit(char digit);

// The ticked order item of pellow and pellowone.
enum class Order { ColourOnly, Full };

enum class DealMode { New, Opened };

inline constexpr int MaxCards = 104;
inline constexpr int Columns = 13;
inline constexpr int MaxRows = 8;
inline constexpr std::string_view SuitLetters = "VFDH";

// Suit block 1..4 (V, F, D, H) and value 1..13 of a card or picture number 1..104.
int SuitBlock(int card);
int CardValue(int card);
// "wV01" for picture 1 .. "yH13" for picture 104.
std::string FaceTag(int picture);

// A record's level digit d from 1 to 4 plays 13 x d targets; anything else 52, so a damaged record
// never reaches past the four rows.
int LevelCardsFromDigit(char digit);
// The digit a record stores: "1" for 13, "2" for 26, "4" otherwise.
char LevelDigit(int levelCards);

// One element of the play form's image array Image1. Element 0 is the hidden template whose
// width and height hold the current card size.
struct CardImage {
    bool loaded = false;
    bool visible = false;
    bool selected = false; // thin border; width and height are then the shrunk ones
    double left = 0, top = 0, width = 0, height = 0;
    int picture = 0; // the face shown, 1..104
    std::string tag; // CardTag: face tag, row "01".."08", column "01".."13"
    int z = 0;       // stacking order, higher in front
};

struct Selection {
    struct Slot {
        int image = 0;
        char suit = ' ';
        int value = 0;
        int row = 0;
        int column = 0;
    };
    int count = 0;
    std::array<Slot, 3> slot{}; // slots 1 and 2; 0 unused
};

// The swap rule: related cards share a suit letter, or equal values, or values adding to 13;
// aligned cards share a row or a column or lie on a diagonal. A swap needs both.
bool Related(const Selection::Slot& a, const Selection::Slot& b);
bool Aligned(const Selection::Slot& a, const Selection::Slot& b);

template <typename T> using Rows = std::array<std::array<T, Columns + 1>, MaxRows + 1>; // [1..8][1..13]

struct CardTableState {
    int CardCount = 104;
    std::optional<CardSetOption> TableOption;
    DealMode dealMode = DealMode::New;
    int DealCount = 0;
    bool GameFinished = false;
    bool NoScore = false;
    bool ClockHidden = true;
    bool clockRunning = false; // Timer1 enabled
    int Score = 0;
    shell::DateTime StartTime;
    shell::DateTime ElapsedTime;
    // The time the game-over panel showed: what a won game stores, while the clock runs on.
    std::optional<shell::DateTime> WonTime;
    Selection selection;
    std::array<int, MaxCards + 1> Layout{};                   // [1..104]; murrel: DealSlots
    Rows<int> TableGrid{};                                    // murrel: FrontGrid (rows 1..4)
    Rows<int> TargetGrid{};                                   // murrel only
    std::array<std::array<int, 5>, MaxRows + 1> SuitCounts{}; // [row][suit block 1..4]
    int LevelCards = 52;                                      // murrel only
    std::array<std::string, MaxCards + 1> FaceTags;           // tags of the 104 stored pictures
    std::array<CardImage, MaxCards + 1> Image1;
    int lastCardUnderMouse = 0;
};

// What the table needs from its window while a command runs.
class TableWindow {
public:
    virtual ~TableWindow() = default;
    virtual void SoundMaintenance() = 0;    // close the sound alias and open it again
    virtual void Distribution() = 0;        // one card dealt: card sound, 0.058 s pause
    virtual void RemCard() = 0;             // one card taken off: card sound, 0.058 s pause
    virtual void pause(double seconds) = 0; // busy wait, repaints, takes no input
    virtual void imageChanged(int n) = 0;   // Image1(n) was loaded, moved, resized, shown, hidden...
    virtual void imagesUnloaded() = 0;      // Image1(1..104) were unloaded
    virtual void scoreChanged() = 0;        // ScoreCaption() changed and is to be shown
    virtual void showGameOver(const std::string& scoreLine, const std::string& timeLine) = 0;
};

// Frame1's size and the screen width, for the deal's card size and places.
struct DealGeometry {
    double frameWidth = 0;
    double frameHeight = 0;
    double screenWidth = 0; // twips
};

// The size the resize gives the play form and Frame1.
struct TableSize {
    int width = 0;
    int height = 0;
};

enum class Pointer { Default, Cross, NoDrop, SizeWE, SizeNS, SizeNWSE, SizeNESW };

// Everything the mouse over a card shows.
struct HoverHints {
    Pointer pointer = Pointer::Default;
    bool suitPanelShown = false; // pellow's Frame5
    double suitPanelLeft = 0, suitPanelTop = 0;
    std::array<std::string, 4> suitCounts; // Label5(0..3), "##"
    bool zoomShown = false;                // Image3
    double zoomLeft = 0, zoomTop = 0, zoomWidth = 0, zoomHeight = 0;
    int zoomPicture = 0;
    std::string tooltip; // pellowone: row suit counts; murrel: card number
};

class CardTable {
public:
    CardTable(Edition edition, shell::RandomSource& random);

    Edition edition() const { return edition_; }
    CardTableState state;

    // Tags the 104 pictures and sets CardCount to 104 (play form load).
    void CardsTags();
    // The state changes of New before its deal: GameFinished cleared, a new deal, and for pellow the
    // ticked card-set item as TableOption with CardCount 52 or 104. pellowone always plays 104
    // cards and keeps no option; murrel takes its level from the other overload.
    void PrepareNew(std::optional<CardSetOption> ticked);
    void PrepareNew(Level ticked);
    // Deals the game that state.dealMode describes. secondDesign: whether the second pack shows
    // the second picture set ("Two Different Card Sets" ticked at this moment; always in murrel).
    void LoadCards(TableWindow& window, const DealGeometry& geometry, bool secondDesign, shell::DateTime now);
    // Recomputes SuitCounts of rows 1 to CardCount / 13.
    void CardInRow1();

    // A click on card n, with the order item ticked now (ignored by murrel). Runs the win test,
    // the completion and the removal where the game says so. A hidden card takes no click.
    void Click(TableWindow& window, int n, Order order);
    // The mouse at (x, y) inside card n, with "Zoom Card" ticked or not.
    HoverHints MouseOver(int n, double x, double y, bool zoomTicked);
    // The zoom picture clicked: a click on the last card under the mouse (the window hides the
    // zoom picture first).
    void ZoomClick(TableWindow& window, Order order);

    // The win tests, run by Click after a legal swap. murrel's CheckFinish1 is its covering test.
    void CheckFinish(TableWindow& window);
    void CheckFinish1(TableWindow& window);

    // The clock's tick; the caption is empty while ClockHidden is set.
    void ClockTick(shell::DateTime now);
    std::string TimeCaption() const;  // "Time: " + " h:mm:ss"
    std::string ScoreCaption() const; // "   Score:    " + "###0" + "   "

    // pellow and pellowone resize: the play form's size for the main window's width and height
    // (twips), for every window size; places the dealt cards for it. murrel has no resize and
    // always gets nothing.
    std::optional<TableSize> Resize(TableWindow& window, double mainWidth, double mainHeight, double playTop,
                                    double screenWidth);

private:
    void clickCard(TableWindow& window, int n, Order order);
    void select(TableWindow& window, int n);
    void deselect(TableWindow& window, int n);
    void swapSelected(TableWindow& window, Order order);
    void swapCells(TableWindow& window, int row1, int column1, int row2, int column2);
    void completeColourOrder(TableWindow& window);
    void removeCards(TableWindow& window, double pauseSeconds);
    void checkCovering(TableWindow& window);
    // Sets GameFinished and clears it again unless every pair of neighbours in every row is in order.
    bool allNeighbours(const std::function<bool(const std::string&, const std::string&)>& inOrder);
    void unloadImages(TableWindow& window);
    void showWon(TableWindow& window, std::string_view scoreHead);
    void dealRows(TableWindow& window, const DealGeometry& geometry, bool secondDesign);
    void dealLayers(TableWindow& window, const DealGeometry& geometry);
    void dealImage(TableWindow& window, int n, int picture, double left, double top, int row, int column,
                   bool shown);
    int rowCount() const;

    Edition edition_;
    shell::RandomSource& random_;
    int nextZ_ = 0; // stacking order for the next card brought in front
    // The screen scale of the last deal: the zoom picture grows with the cards.
    double screenScale_ = 1;
};

// pellow: the main window's height for the game on the table.
double MainWindowHeight(std::optional<CardSetOption> tableOption, double screenHeight);

// The sound commands the window sends.
std::string SoundOpenCommand(const std::string& appDir);
inline constexpr std::string_view SoundCloseCommand = "close voice1";
inline constexpr std::string_view SoundPlayCommand = "play voice1 from 0";

} // namespace cardswap
