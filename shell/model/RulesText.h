#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rules texts: plain single-byte lines with inline style codes "&#" code "#&", printed onto the
// rules viewer's surface one run of uniformly styled text after another.
namespace shell {

// The most of a rules text the viewer reads: its fixed surface shows about 750 lines of 720
// characters even in 1-point type, so nothing further into a larger file could ever be seen.
inline constexpr std::size_t MaxShownRulesBytes = 1 << 20;

// How a rules file is cut into displayed lines.
enum class RulesReading {
    WholeLines, // every file line up to its line end
    Fields,     // every comma-separated field, read as the runtime's sequential input reads
};

// How one program reads its rules file.
struct RulesFormat {
    RulesReading reading = RulesReading::WholeLines;
    std::string prefix;         // put before every line: "" or four blanks
    std::string suffix = " ";   // put after every line
    bool defaultBold = true;    // weight of every line until a code changes it
    bool brightMagenta = false; // colour digit 5 shows light magenta instead of magenta
};

struct TextStyle {
    unsigned colour = 0; // colour value, red in the low byte
    int points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::string text;
    TextStyle style;

    bool operator==(const StyledRun&) const = default;
};

// One printed line. Empty pieces are left out of runs; the style in effect when the line ended
// still decides how far the next line goes down.
struct PrintedLine {
    std::vector<StyledRun> runs;
    TextStyle end;

    bool operator==(const PrintedLine&) const = default;
};

// The colour value of a colour digit 0 to 9; any other number counts as 0.
unsigned StyleColour(int digit, bool brightMagenta);

// The style that a code (the text between "&#" and "#&") switches to: trimmed, then read by
// position (colour digit, two-digit size, bold, italic, underline); missing positions are off.
// A size that reads as 0 or less gives 10 points.
TextStyle ReadStyleCode(std::string_view code, bool brightMagenta);

// The style every line starts with: black, 10 points, the program's default weight.
TextStyle LineStartStyle(const RulesFormat& format);

// The file cut into displayed lines (before prefix and suffix), at most maxLines of them.
std::vector<std::string> RulesLines(std::string_view bytes, RulesReading reading,
                                    std::size_t maxLines = SIZE_MAX);

// One displayed line printed: prefix and suffix added, the codes applied, the character just
// before every "&#" swallowed.
PrintedLine PrintRulesLine(std::string_view line, const RulesFormat& format);

// The file printed, or its first maxLines lines.
std::vector<PrintedLine> PrintRules(std::string_view bytes, const RulesFormat& format,
                                    std::size_t maxLines = SIZE_MAX);

// What the viewer shows when the rules file cannot be read.
PrintedLine UnreadableRulesLine(std::string_view fileName, const RulesFormat& format);

// The top of the text surface in the viewport for scroll value 0 to 100, in the units of the two
// heights: the surface's top at 0, its bottom at 100; a surface shorter than the viewport sits at
// the viewport's bottom at every value.
double RulesSurfaceTop(double surfaceHeight, double viewportHeight, int value);

} // namespace shell
