/*
 * Checks how rules text becomes styled runs and where the viewer places its surface. Text is first
 * cut into lines or comma-separated fields, as the program's format says. Each piece is then
 * padded and split at its "&#...#&" codes, and every code sets the style of the text after it.
 * Most tests go through Runs or PrintRules with a real program's format, so the expected blanks
 * and the starting weight depend on the program named. The last test covers the scroll position
 * alone.
 */
#include "shell/model/RulesText.h"
#include "shell/model/RulesViewerSettings.h"

#include <gtest/gtest.h>
#include <ostream>

namespace shell {
// Readable failures.
void PrintTo(const TextStyle& s, std::ostream* os)
{
    *os << "{colour " << std::hex << s.colour << std::dec << ", " << s.points << " pt"
        << (s.bold ? ", bold" : "") << (s.italic ? ", italic" : "") << (s.underline ? ", underline" : "")
        << "}";
}
// Lives in the same namespace as StyledRun so that GoogleTest finds it. The quotes make leading
// and trailing blanks visible in a failure.
void PrintTo(const StyledRun& r, std::ostream* os)
{
    *os << '"' << r.text << "\" ";
    PrintTo(r.style, os);
}
} // namespace shell

namespace {

using shell::PrintedLine;
using shell::Program;
using shell::RulesFormat;
using shell::StyledRun;
using shell::TextStyle;

// Colours keep red in the low byte and blue in the high one, so 0xFF0000 is blue and 0x0000FF is
// red.
constexpr unsigned Black = 0x000000;
constexpr unsigned LightBlue = 0xFF0000;
constexpr unsigned LightRed = 0x0000FF;

TextStyle Style(unsigned colour, int points, bool bold, bool italic = false, bool underline = false)
{
    return {colour, points, bold, italic, underline};
}

const RulesFormat& FormatOf(Program program)
{
    return shell::RulesViewerSettingsFor(program).format;
}

// Leaves out the style the line ends in; a test that needs it calls PrintRulesLine itself.
std::vector<StyledRun> Runs(std::string_view line, Program program)
{
    return shell::PrintRulesLine(line, FormatOf(program)).runs;
}

// The code 412100 reads as colour 4, 12 points, bold on, italic and underline off. The later
// 010000 returns to black, 10 points, and switches bold off even though Pellow's lines start bold.
// The blank after "end" is the suffix added to the line.
TEST(RulesTextPrint, WorkedLineSwallowsTheBlankBeforeEachCode)
{
    const std::vector<StyledRun> expected = {
        {"Rule one", Style(Black, 10, true)},
        {"important", Style(LightRed, 12, true)},
        {"end ", Style(Black, 10, false)},
    };
    EXPECT_EQ(Runs("Rule one &#412100#&important &#010000#&end", Program::Pellow), expected);

    // With the four-blank prefix and a plain default weight only the first run changes.
    const std::vector<StyledRun> prefixed = {
        {"    Rule one", Style(Black, 10, false)},
        {"important", Style(LightRed, 12, true)},
        {"end ", Style(Black, 10, false)},
    };
    EXPECT_EQ(Runs("Rule one &#412100#&important &#010000#&end", Program::Lattrix), prefixed);
}

// One character before "&#" is dropped whatever it is, so "ab" prints as "a". Text that puts a
// code straight after a word loses that word's last letter.
TEST(RulesTextPrint, TheCharacterBeforeTheMarkerIsLostEvenWhenItIsNoBlank)
{
    const std::vector<StyledRun> expected = {{"a", Style(Black, 10, true)},
                                             {"c ", Style(LightBlue, 14, false)}};
    EXPECT_EQ(Runs("ab&#114000#&c", Program::Pellow), expected);
}

// In 112100 the colour is 1, the size 12 and bold is on. The three blanks left of the prefix still
// print in the line's starting style, because the code acts only on what follows it.
TEST(RulesTextPrint, CodeAtLineStart)
{
    // The prefix loses its last blank to the code.
    const std::vector<StyledRun> prefixed = {{"   ", Style(Black, 10, false)},
                                             {"Title ", Style(LightBlue, 12, true)}};
    EXPECT_EQ(Runs("&#112100#&Title", Program::Sekkor), prefixed);

    // Without a prefix there is nothing before the code to print.
    const std::vector<StyledRun> bare = {{"Title ", Style(LightBlue, 12, true)}};
    EXPECT_EQ(Runs("&#112100#&Title", Program::Murrel), bare);
}

// The second code replaces the whole style instead of adding to it: after 412100 and then 016010
// the text is black, 16 points and italic, with nothing left of the red or the bold.
TEST(RulesTextPrint, CodesBackToBackPrintNothingBetweenThem)
{
    const std::vector<StyledRun> expected = {{"x ", Style(Black, 16, false, true)}};
    EXPECT_EQ(Runs("&#412100#&&#016010#&x", Program::Pellow), expected);
}

// A code needs both its opening "&#" and its closing "#&". With just one of them the marks and
// digits print as they stand, in the style already in force, and no character is dropped.
TEST(RulesTextPrint, IncompletePairsPrintTheRestAsText)
{
    struct Case {
        const char* line;
        std::vector<StyledRun> runs;
    };
    const Case cases[] = {
        {"a &#412100 b", {{"a &#412100 b ", Style(Black, 10, true)}}},
        {"a 412100#& b", {{"a 412100#& b ", Style(Black, 10, true)}}},
        {"&#", {{"&# ", Style(Black, 10, true)}}},
        // After a complete pair the rest of the line still prints unchanged.
        {"x &#412100#&y &#z", {{"x", Style(Black, 10, true)}, {"y &#z ", Style(LightRed, 12, true)}}},
        // A "#&" before the "&#": the code between them has no characters, so it switches every
        // style off, and reading goes on right after that "#&", printing part of the text again.
        {"a #& b &#412100 c",
         {{"a #& b", Style(Black, 10, true)}, {" b &#412100 c ", Style(Black, 10, false)}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runs(c.line, Program::Pellow), c.runs) << c.line;
}

// The first line ends in red, yet the second starts again from Pellow's black, bold 10 points.
TEST(RulesTextPrint, StyleStartsAfreshOnEveryLine)
{
    const std::vector<PrintedLine> printed =
        shell::PrintRules("&#412100#&red\r\nplain\r\n", FormatOf(Program::Pellow));
    ASSERT_EQ(printed.size(), 2u);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ(printed[1].runs, (std::vector<StyledRun>{{"plain ", Style(Black, 10, true)}}));
}

TEST(RulesTextPrint, CodeAtLineEndStylesTheSuffix)
{
    // The suffix blank takes the last code's style, and that style ends the line: its height
    // decides how far the next line goes down.
    const PrintedLine line = shell::PrintRulesLine("big &#024000#&", FormatOf(Program::Pellow));
    EXPECT_EQ(line.runs,
              (std::vector<StyledRun>{{"big", Style(Black, 10, true)}, {" ", Style(Black, 24, false)}}));
    EXPECT_EQ(line.end, Style(Black, 24, false));
}

// Position 0 is the colour, 1 and 2 the size, then come bold, italic and underline, each on only
// for "1". Blanks around the code are dropped first. A size that is zero, negative or no number
// falls back to 10, but a short one is read as it stands, so "41" gives 1 point. An unknown colour
// gives black.
TEST(RulesTextCode, ReadByPositionWithMissingPositionsOff)
{
    struct Case {
        const char* code;
        TextStyle style;
    };
    const Case cases[] = {
        {"412100", Style(LightRed, 12, true)},
        {"  412100  ", Style(LightRed, 12, true)},
        {"211111", Style(0x008000, 11, true, true, true)},
        {"41211", Style(LightRed, 12, true, true, false)},
        {"4121", Style(LightRed, 12, true)},
        {"412", Style(LightRed, 12, false)},
        {"41", Style(LightRed, 1, false)},
        {"4", Style(LightRed, 10, false)},
        {"", Style(Black, 10, false)},
        {"x12111", Style(Black, 12, true, true, true)},
        {"4 9100", Style(LightRed, 9, true)},
        {"400100", Style(LightRed, 10, true)},
        {"4ab100", Style(LightRed, 10, true)},
        {"4-5100", Style(LightRed, 10, true)},
        {"412200", Style(LightRed, 12, false)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::ReadStyleCode(c.code, false), c.style) << '"' << c.code << '"';
}

TEST(RulesTextCode, PaletteBrightensOneAndFourAndInSekkorFive)
{
    // Indexed by the colour digit. Digits 1 and 9 share one blue.
    const unsigned usual[10] = {0x000000, 0xFF0000, 0x008000, 0x808000, 0x0000FF,
                                0x800080, 0x008080, 0xC0C0C0, 0x808080, 0xFF0000};
    const Program programs[] = {Program::Pellow,      Program::PellowOne, Program::Murrel, Program::Sorvane,
                                Program::FreeSorvane, Program::Lattrix,   Program::Sekkor, Program::Windral};
    for (Program program : programs) {
        // The one exception is digit 5, which is 0x800080 elsewhere and 0xFF00FF in Sekkor; it
        // comes from the format's brightMagenta flag.
        const bool sekkor = program == Program::Sekkor;
        for (int digit = 0; digit <= 9; ++digit) {
            const unsigned expected = sekkor && digit == 5 ? 0xFF00FF : usual[digit];
            // The fixed tail means 10 points with every style off, so the cases differ in colour
            // alone.
            const std::string code = std::to_string(digit) + "10000";
            EXPECT_EQ(shell::ReadStyleCode(code, FormatOf(program).brightMagenta).colour, expected)
                << "program " << static_cast<int>(program) << " digit " << digit;
        }
    }
}

// Sorvane and FreeSorvane read comma-separated fields, so "one, two" becomes two lines, each with
// its own prefix and suffix and without the blank after the comma. The other programs keep the
// line whole. The prefix is four blanks or nothing, and the suffix is one blank for all eight.
TEST(RulesTextRead, EachProgramReadsAndPadsItsOwnWay)
{
    struct Case {
        Program program;
        std::vector<std::string> texts; // of "one, two" on a line of its own
        bool bold;
    };
    const Case cases[] = {
        {Program::Pellow, {"one, two "}, true},
        {Program::PellowOne, {"one, two "}, true},
        {Program::Murrel, {"one, two "}, true},
        {Program::Lattrix, {"    one, two "}, false},
        {Program::Sorvane, {"    one ", "    two "}, true},
        {Program::FreeSorvane, {"    one ", "    two "}, true},
        {Program::Sekkor, {"    one, two "}, false},
        {Program::Windral, {"    one, two "}, false},
    };
    for (const Case& c : cases) {
        const std::vector<PrintedLine> printed = shell::PrintRules("one, two\r\n", FormatOf(c.program));
        // Has to stop here on a mismatch, since the loop uses the same index for both lists.
        ASSERT_EQ(printed.size(), c.texts.size()) << static_cast<int>(c.program);
        for (std::size_t i = 0; i < printed.size(); ++i) {
            ASSERT_EQ(printed[i].runs.size(), 1u);
            EXPECT_EQ(printed[i].runs[0].text, c.texts[i]);
            EXPECT_EQ(printed[i].runs[0].style, Style(Black, 10, c.bold));
        }
    }
}

// Quotes are removed and protect the comma inside them, while blanks before an unquoted field are
// dropped. A line break ends a field just as a comma does.
TEST(RulesTextRead, FieldsKeepQuotedCommasAndEveryLineCounts)
{
    const std::vector<std::string> fields =
        shell::RulesLines("\"First, with a comma\",  second\r\nthird\r\n", shell::RulesReading::Fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"First, with a comma", "second", "third"}));

    const std::vector<std::string> lines = shell::RulesLines("a\r\n\r\nb", shell::RulesReading::WholeLines);
    // The empty line in the middle is kept, and the last line counts without a line break after
    // it.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));
    // Empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(shell::RulesLines("", shell::RulesReading::WholeLines).empty());
}

// The viewer asks for no more lines than its surface can show; the rest of the text is not cut up.
TEST(RulesTextRead, StopsAfterTheLinesAskedFor)
{
    // The limit counts the pieces handed back, not the lines of the text: reading fields, a limit
    // of 2 is used up by "a,b" alone. A limit of 0 gives nothing, and one beyond the end gives
    // everything.
    struct Case {
        shell::RulesReading reading;
        std::size_t maxLines;
        std::vector<std::string> lines;
    };
    const std::string text = "a,b\r\nc\r\n";
    const Case cases[] = {
        {shell::RulesReading::WholeLines, 0, {}},           {shell::RulesReading::WholeLines, 1, {"a,b"}},
        {shell::RulesReading::WholeLines, 5, {"a,b", "c"}}, {shell::RulesReading::Fields, 2, {"a", "b"}},
        {shell::RulesReading::Fields, 5, {"a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::RulesLines(text, c.reading, c.maxLines), c.lines) << c.maxLines;
    // Sorvane reads fields, so without the limit this text would print three lines.
    EXPECT_EQ(shell::PrintRules(text, FormatOf(Program::Sorvane), 2).size(), 2u);
}

// The message takes Lattrix's starting style but neither its four-blank prefix nor the blank at
// the end.
TEST(RulesTextRead, UnreadableFileSaysWhichFile)
{
    const PrintedLine line = shell::UnreadableRulesLine("RulesQ.txt", FormatOf(Program::Lattrix));
    EXPECT_EQ(line.runs, (std::vector<StyledRun>{
                             {"The rules file RulesQ.txt could not be read.", Style(Black, 10, false)}}));
}

// The top is the viewport minus the surface, scaled by the scroll value in percent when the
// surface is taller: 4785 - 15000 is -10215, and a tenth of that is -1021.5. A shorter surface
// ignores the value and sits at 4785 - 3000 = 1785, its lower edge on the viewport's.
TEST(RulesTextScroll, TallSurfaceRunsTopToBottomShortOneStaysAtTheBottom)
{
    struct Case {
        double surface, viewport;
        int value;
        double top;
    };
    const Case cases[] = {
        {15000, 4785, 0, 0},        {15000, 4785, 10, -1021.5}, {15000, 4785, 50, -5107.5},
        {15000, 4785, 100, -10215}, {3000, 4785, 0, 1785},      {3000, 4785, 50, 1785},
        {3000, 4785, 100, 1785},    {4785, 4785, 70, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(shell::RulesSurfaceTop(c.surface, c.viewport, c.value), c.top)
            << c.surface << " in " << c.viewport << " at " << c.value;
}

} // namespace
