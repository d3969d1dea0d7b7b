// Writes the seed corpus of every fuzz target from the codecs themselves, with fixed seeds: valid files of
// each board size and variant, and near misses of them (a count off by one, the last line cut short, LF-only
// line ends). Run from the fuzz build as
//   build-fuzz/fuzz/SeedCorpus <source folder>
// It writes fuzz/corpus/<Target>/ there, the shipped rules texts among them, and leaves the other
// files in those folders, the regression seeds of earlier findings, as they are.
#include "cardswap/model/HistoryRecord.h"
#include "cardswap/model/Players.h"
#include "chipchain/model/Board.h"
#include "chipchain/model/ParmsFile.h"
#include "chipchain/model/SavedGameBoard.h"
#include "chipchain/model/SavedGameFile.h"
#include "data/cardswap/RowCursors.h"
#include "hopmaze/model/GameFile.h"
#include "hopmaze/model/Shuffle.h"
#include "lattice/model/LatticeSession.h"
#include "lattice/model/SavedGame.h"
#include "numberline/model/BoardEncoding.h"
#include "numberline/model/DealOrder.h"
#include "numberline/model/GameRecord.h"
#include "numberline/model/GameStore.h"
#include "shell/model/CursorFile.h"
#include "shell/model/Random.h"
#include "shell/model/Text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Set once by main before any writer runs. Put and ReadSource both resolve their paths against it,
// so a call made earlier would work relative to the current folder.
fs::path Root;

// Creates the target's folder when it is missing and replaces a file of the same name, so a second
// run gives the same set of files. Binary mode matters: the CR LF and LF-only variants must reach
// the disk exactly as built. The length comes from the string, so NUL bytes are written too.
void Put(const std::string& target, const std::string& name, const std::string& bytes)
{
    const fs::path folder = Root / "fuzz" / "corpus" / target;
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary);
    out << bytes;
    // A stream that did not open fails here as well; the exception ends the whole run in main.
    if (!out)
        throw std::runtime_error("cannot write " + (folder / name).string());
}

std::string ReadSource(const std::string& path)
{
    std::ifstream in(Root / path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + (Root / path).string());
    // Takes the bytes unchanged, line ends included; PutText derives its variants from them.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string LfOnly(std::string text)
{
    // After the CR is erased, at is the index of the LF, so the search goes on from there. In
    // "1\r\n2\r\n" the first hit is at 1; the text is then "1\n2\r\n" and the next hit is at 3. A
    // CR without an LF after it stays.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

// The last line without its line end and its last two characters, which takes a digit from a
// number written with its trailing blank.
std::string LastLineCut(std::string text)
{
    // Takes off every trailing line end, so blank lines at the end go too and the cut falls in the
    // last line with content.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    // The size is unsigned, so a text shorter than two characters must be caught before the
    // subtraction. For example " 12 \r\n" is " 12 " after the loop and " 1" here.
    text.resize(text.size() < 2 ? 0 : text.size() - 2);
    return text;
}

// A text file as written, with LF-only line ends and with its last line cut short; name is
// "stem.extension".
void PutText(const std::string& target, const std::string& name, const std::string& text)
{
    // The name must contain a dot: without one, rfind gives npos and the second substr throws.
    // "walk.gam" gives "walk-lf.gam" and "walk-cut.gam" beside itself.
    const std::size_t dot = name.rfind('.');
    const std::string stem = name.substr(0, dot);
    const std::string extension = name.substr(dot);
    Put(target, name, text);
    Put(target, stem + "-lf" + extension, LfOnly(text));
    Put(target, stem + "-cut" + extension, LastLineCut(text));
}

// The lines of a text as a list, to change one, and back with CR LF.
std::vector<std::string> Lines(const std::string& text)
{
    return shell::SplitLines(text);
}
std::string Joined(const std::vector<std::string>& lines)
{
    // Every line gets a CR LF, the last one too, so removing an entry from the list gives a
    // well-formed text that is just one line shorter.
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// A value line of print form, one more.
std::string OneMore(const std::string& line)
{
    // Goes through the number and not the digits, so a carry such as 9 to 10 comes out right and
    // the line keeps its print form.
    return shell::PrintNumber(shell::ReadNumber(line) + 1);
}

// Only the pictures made by WriteCursorFile are consistent throughout. The others are byte edits
// of the 1 x 1 file, each starting from a fresh copy so that the changes do not add up.
void CursorFiles()
{
    const std::string target = "CursorFileFuzz";
    shell::CursorImage tiny;
    tiny.width = 1;
    tiny.height = 1;
    tiny.argb = {0xFF000000};
    const std::string one = shell::WriteCursorFile(tiny);
    Put(target, "1x1.cur", one);

    shell::CursorImage small;
    small.width = 3;
    small.height = 2;
    // The last pixel of a picture 3 wide and 2 high, the largest hotspot that still lies inside
    // it.
    small.hotspot = {2, 1};
    // Row by row, width times height values: transparent, white, black, then black, transparent,
    // white.
    small.argb = {0, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0, 0xFFFFFFFF};
    Put(target, "3x2-hotspot-corner.cur", shell::WriteCursorFile(small));
    Put(target, "32x32-row.cur",
        shell::WriteCursorFile(cardswap::assets::RowCursor(cardswap::assets::Diagonal::NorthEast)));

    // A size byte of 0 stands for 256.
    std::string wide = one;
    // Bytes 6 and 7 are the width and height of the first directory entry.
    wide[6] = wide[7] = '\0';
    // The low bytes of the hotspot's x and y: 255 is the last valid place when the size is 256.
    // The picture data behind the header is still that of one pixel.
    wide[10] = wide[12] = '\xFF';
    Put(target, "256x256-hotspot-last.cur", wide);
    std::string png = one;
    // The picture starts at 22, after the 6-byte header and one 16-byte directory entry. Only the
    // eight signature bytes are PNG; the rest remains the bitmap's.
    png.replace(22, 8, "\x89PNG\r\n\x1A\n");
    Put(target, "png-picture.cur", png);

    std::string twoPictures = one;
    // The low byte of the picture count: the header now announces two pictures while one entry
    // follows.
    twoPictures[4] = '\2';
    Put(target, "near-count-one-more.cur", twoPictures);
    Put(target, "near-cut.cur", one.substr(0, one.size() - 1));
    std::string outside = one;
    // In a picture one pixel wide the only valid x is 0, so 1 is the nearest value outside.
    outside[10] = '\1';
    Put(target, "near-hotspot-outside.cur", outside);
}

void FieldTexts()
{
    const std::string target = "FieldReaderFuzz";
    // Covers a comma and a line end inside quotes, text after a closing quote, empty fields and
    // tabs.
    PutText(target, "fields.txt",
            "a,b, c ,\"d,e\"\r\n 12 ,-3 ,+7\r\n\"line\r\nend\" tail,x\r\n\r\n,,\t9\t\r\n");
    Put(target, "numbers.txt",
        " 5 \r\n-3 \r\n+0012\r\n99999999999999999999\r\n-99999999999999999999\r\n12abc\r\n - 4\r\n");
    Put(target, "cr-only.txt", "one\rtwo,three\r\r\"four\rfive\"\r");
    Put(target, "unterminated.txt", "x, \"never closed, at all\r\n 7 \r\n");
}

void GameRecords()
{
    const std::string target = "GameRecordFuzz";
    using namespace numberline;
    // Takes the same way as the fuzz target's own check: the deal order colours a board, and the
    // board is encoded and formatted as one record.
    auto record = [](const std::string& id, const DealOrder& order, Variant variant) {
        Board board;
        board.colour(order, variant);
        return FormatGameRecord(EncodeBoard(id, board));
    };
    // Both shuffles draw from this one generator, so exchanging them or adding a draw between them
    // changes the bytes of every file that uses them.
    shell::SeededRandom random(3);
    const std::string first = record("122926_2031", ShuffleDealOrder(random), Variant::Sorvane);
    const std::string second = record("free one", ShuffleDealOrder(random), Variant::FreeSorvane);
    const std::string plain = record("plain deal", IdentityDealOrder(), Variant::Sorvane);
    Put(target, "one-record.pos", first);
    Put(target, "three-records.pos", first + second + plain);
    // One byte short of three records, so the store can count only two whole ones.
    Put(target, "near-last-record-cut.pos", first + second + plain.substr(0, RecordSize - 1));
    std::string twice = first;
    // The cell bytes follow the identifier. Copying the first over the second repeats one cell and
    // loses another, so the record keeps its size but is no deal order.
    twice[IdentifierSize + 1] = twice[IdentifierSize];
    Put(target, "near-cell-twice.pos", twice + second);
    // The first two bytes give the store its count: 2 of 3 records, as a Delete leaves them.
    Put(target, "count-two-of-three.pos",
        record(std::string("\2\0 deleted", 10), IdentityDealOrder(), Variant::FreeSorvane) + second + plain);
    Put(target, "count-three.inf", FormatGameCount(3));
    Put(target, "count-most.inf", FormatGameCount(MaxStoredGames));
    Put(target, "near-count-negative.inf", "-2 \r\n");
    Put(target, "near-count-beyond.inf", " 32768 \r\n");
}

void HistoryFiles()
{
    const std::string target = "HistoryRecordFuzz";
    using namespace cardswap;
    // Layout positions count from 1. Since 37 and 104 have no common factor, the loop below
    // reaches each position once: k = 3 puts card 4 at position 8.
    StoredGame game;
    game.score = 12;
    game.author = "Ann";
    game.now = shell::DateTime::FromParts(2026, 12, 29, 20, 31, 5);
    game.elapsed = shell::DateTime::FromSeconds(3725);
    // Every card once, in an order of their own: card k at position 1 + (37 k mod 104).
    for (int k = 0; k < MaxCards; ++k)
        game.layout[1 + (37 * k) % MaxCards] = k + 1;

    game.digit = '2';
    const std::string twoPacks = FormatRecord(NewRecord("two packs", game), Edition::Pellow);
    const std::string withoutDigit = FormatRecord(NewRecord("earlier edition", game), Edition::PellowOne);
    StoredGame onePack = game;
    onePack.digit = '0';
    for (int k = 1; k <= 52; ++k)
        onePack.layout[k] = 1 + (11 * k) % 52;
    // The copy still holds the second half of the two-pack layout; 0 marks these positions as
    // empty.
    for (int k = 53; k <= MaxCards; ++k)
        onePack.layout[k] = 0;
    const std::string oneSet = FormatRecord(NewRecord("one pack", onePack), Edition::Pellow);
    // Keeps the first 52 cards of the single pack and fills the other half with cards 53 to 104,
    // each once: position 53 gets 53 + 371 mod 52 = 60, position 104 gets 53.
    StoredGame covered = onePack;
    covered.digit = '3';
    covered.author = "Bob, Jr.";
    for (int k = 53; k <= MaxCards; ++k)
        covered.layout[k] = 53 + (7 * k) % 52;
    const std::string murrel = FormatRecord(NewRecord("level three", covered), Edition::Murrel);

    PutText(target, "pellow.hst", twoPacks + "\r\n" + oneSet + "\r\n" + twoPacks + "\r\n");
    PutText(target, "pellowone.hst", withoutDigit + "\r\n");
    PutText(target, "murrel.hst", murrel + "\r\n" + "not a record\r\n" + murrel + "\r\n");
    // Without its first character the line has the length of a pellowone record, but every column
    // is shifted by one. A whole record follows it.
    Put(target, "near-record-one-short.hst", twoPacks.substr(1) + "\r\n" + murrel + "\r\n");
}

void ParmsFiles()
{
    const std::string target = "ParmsFileFuzz";
    using namespace chipchain;
    const std::string defaults = WriteParms(DefaultParms());
    PutText(target, "defaults.dat", defaults);
    Parms zeros = DefaultParms();
    zeros.params = {};
    Put(target, "zeros-before-any-game.dat", WriteParms(zeros));
    Parms most = DefaultParms();
    // Filled by position: rows, columns, colours, chips. Exchanging the last two would still
    // compile.
    most.params = {RowsRange.maximum, ColsRange.maximum, ColorsRange.maximum, ChipsRange.maximum};
    most.colors[0] = -2147483633; // a system colour
    most.colors[12] = 0x7FFFFFFF;
    Put(target, "largest.dat", WriteParms(most));
    std::vector<std::string> lines = Lines(defaults);
    lines.pop_back();
    Put(target, "near-one-line-missing.dat", Joined(lines));
    lines = Lines(defaults);
    // Built from the maximum and not from the default in the file, since one more than the default
    // could still be in range.
    lines[0] = OneMore(shell::PrintNumber(RowsRange.maximum));
    Put(target, "near-rows-one-more.dat", Joined(lines));
}

void PlayersFiles()
{
    const std::string target = "PlayersFuzz";
    using namespace cardswap;
    const std::vector<PlayerEntry> entries = {{"Ann", 1}, {"bob", 0}, {"Carl, Jr.", 2}};
    PutText(target, "three.cmb", FormatPlayers(entries, "bob"));
    Put(target, "one.cmb", FormatPlayers({{"Solo", 0}}, "Solo"));
    Put(target, "near-no-current.cmb", "Ann, 1 \r\nbob, 2 \r\n");
    Put(target, "near-lines-without-name.cmb", "no comma\r\n , 0 \r\nAnn,0\r\n");
}

void RulesTexts()
{
    const std::string target = "RulesTextFuzz";
    // The file is named after its folder, "data/pellow/Rules.txt" becoming "pellow.txt", because
    // several sources share the name Rules.txt and would overwrite each other.
    for (const char* path : {"data/pellow/Rules.txt", "data/pellowone/Rules.txt", "data/murrel/Rules.txt",
                             "data/sorvane/RulesQVS.txt", "data/freesorvane/RulesQVFS.txt",
                             "data/lattrix/RulesQ.txt", "data/sekkor/Rules.txt", "data/windral/Rules.txt"})
        Put(target, fs::path(path).parent_path().filename().string() + ".txt", ReadSource(path));
    PutText(target, "codes.txt",
            "&#416100#&Title\r\n&#5 99 1 1 1#&big, \"quoted, text\"\r\n&#00#&x&##&y\r\n&#9-5#&negative\r\n"
            "a&#1 unterminated\r\n");
}

void LattrixGames()
{
    const std::string target = "SavedGameFileFuzz";
    using namespace chipchain;
    struct Size {
        int rows, cols, colors, chips;
    };
    for (const Size s : {Size{10, 10, 2, 4}, Size{12, 12, 6, 5}, Size{20, 20, 8, 7}, Size{30, 30, 10, 10},
                         Size{10, 30, 3, 6}, Size{30, 10, 4, 8}}) {
        Board board;
        // Rows and columns both enter the seed, so 10 x 30 (1030) and 30 x 10 (3010) get different
        // boards, and each file stays the same when sizes are added to the list.
        shell::SeededRandom random(s.rows * 100 + s.cols);
        board.Build({s.rows, s.cols, s.colors, s.chips}, random);
        Put(target, std::to_string(s.rows) + "x" + std::to_string(s.cols) + ".gam",
            FormatSavedGameFile(SavedGameOf(board, DefaultColors())));
    }
    const std::string walk = ReadSource("tests/chipchain/fixtures/Walk.gam");
    PutText(target, "walk.gam", walk);
    std::vector<std::string> lines = Lines(walk);
    // The fifth line is the step count; it now promises one step more than the lines after it
    // hold.
    lines[4] = OneMore(lines[4]);
    Put(target, "near-step-count-one-more.gam", Joined(lines));
}

// The first count free nozzles of the board as the moves of an attempt: the reader asks no more
// of them than that.
std::vector<int> FreeNozzles(const lattice::LatticeBoard& board, int count)
{
    // Points are numbered from 1. The result is shorter than count when the board has too few free
    // nozzles.
    const std::vector<int> prohibited = board.prohibited();
    std::vector<int> nozzles;
    for (int p = 1; p <= board.pointCount() && static_cast<int>(nozzles.size()) < count; ++p)
        if (board.isNozzle(p) && std::find(prohibited.begin(), prohibited.end(), p) == prohibited.end())
            nozzles.push_back(p);
    return nozzles;
}

void SekkorGames()
{
    const std::string target = "SekkorSavedGameFuzz";
    using namespace lattice;
    std::string seven;
    for (int size = MinSize; size <= MaxSize; ++size) {
        shell::SeededRandom random(size);
        LatticeSession session;
        // Options are chosen by index, so MinSize is choice 0. They must be set before newGame,
        // which builds the board from them.
        session.options.size.choose(size - MinSize);
        // Odd sizes without prohibited nozzles and with moves in both attempts.
        session.options.prohibited.choose(size % 2);
        session.newGame("size" + std::to_string(size), random);
        // The moves go into this copy of the record; the session's own game stays without them.
        SavedGame game = session.record();
        game.moves[0] = FreeNozzles(session.game().board(), 3);
        if (size % 2 == 1)
            game.moves[1] = FreeNozzles(session.game().board(), 2);
        const std::string bytes = FormatSavedGame(game);
        // The near miss after the loop edits the third line of this text, so 7 must stay between
        // MinSize and MaxSize.
        if (size == 7) {
            PutText(target, "size7.skr", bytes);
            seven = bytes;
        } else {
            Put(target, "size" + std::to_string(size) + ".skr", bytes);
        }
    }
    SavedGame empty = LatticeSession().record();
    empty.gameId = "before any board";
    Put(target, "no-board.skr", FormatSavedGame(empty));
    Put(target, "near-no-board-and-more.skr", FormatSavedGame(empty) + " 0 \r\n");
    std::vector<std::string> lines = Lines(seven);
    lines[2] = OneMore(lines[2]);
    Put(target, "near-step-count-one-more.skr", Joined(lines));
}

void WindralGames()
{
    const std::string target = "WindralGameFileFuzz";
    using namespace hopmaze;
    // The pieces, the start column and the hops are drawn in this order from one generator, so a
    // changed order gives different files. The hops are random cells, not checked for being
    // playable.
    auto game = [](int rows, int columns, int hops) {
        shell::SeededRandom random(rows * 100 + columns);
        SavedGame g;
        g.id = std::to_string(rows) + "x" + std::to_string(columns);
        g.rows = rows;
        g.columns = columns;
        g.pieceCell = Garmider(random, rows, columns);
        g.startColumn = RandomStartColumn(random, columns);
        // The list opens with an entry of 0 before the hops, so it holds hops + 1 entries.
        g.moves = {0};
        for (int j = 1; j <= hops; ++j)
            g.moves.push_back(shell::RandomInt(random, rows * columns));
        return FormatGameFile(g);
    };
    for (int size = MinSize; size <= MaxSize; ++size)
        Put(target, std::to_string(size) + "x" + std::to_string(size) + ".wdg", game(size, size, size));
    // The sizes in these names are written out while the boards follow the limits, so a change of
    // MinSize or MaxSize needs new names here.
    Put(target, "7x16.wdg", game(MinSize, MaxSize, 3));
    Put(target, "16x7-no-hops.wdg", game(MaxSize, MinSize, 0));

    const std::string small = game(MinSize, 8, 4);
    PutText(target, "7x8.wdg", small);
    std::vector<std::string> lines = Lines(small);
    lines[3] = OneMore(lines[3]);
    Put(target, "near-hop-count-one-more.wdg", Joined(lines));
    // Starts again from the unchanged lines, so that each near miss has a single flaw.
    lines = Lines(small);
    lines[5] = OneMore(lines[5]);
    Put(target, "near-check-one-more.wdg", Joined(lines));
    // Refused since its identifier would not read back from a plain line.
    lines = Lines(small);
    lines[0] = "\"a,b\"";
    Put(target, "quoted-comma-identifier.wdg", Joined(lines));
    lines[0] = "\"a\r\nb\"";
    Put(target, "quoted-line-end-identifier.wdg", Joined(lines));
}

} // namespace

// Returns 2 for a wrong call, 1 when a file cannot be read or written and 0 when all is done. The
// first failure stops the run; files written before it remain. Each writer seeds its own
// generators, so their order does not affect the bytes.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: SeedCorpus <source folder>\n";
        return 2;
    }
    Root = argv[1];
    try {
        CursorFiles();
        FieldTexts();
        GameRecords();
        HistoryFiles();
        ParmsFiles();
        PlayersFiles();
        RulesTexts();
        LattrixGames();
        SekkorGames();
        WindralGames();
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
