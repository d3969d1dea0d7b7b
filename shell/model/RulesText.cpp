#include "shell/model/RulesText.h"

#include "shell/model/FieldReader.h"
#include "shell/model/Text.h"

#include <array>

namespace shell {

namespace {

// The toolkit's 16-colour palette, as colour values.
constexpr std::array<unsigned, 16> Palette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Dark blue and dark red are hard to read on the grey surface, so the rules show them bright.
int PaletteEntry(int digit, bool brightMagenta)
{
    switch (digit) {
    case 1:
        return 9;
    case 4:
        return 12;
    case 5:
        return brightMagenta ? 13 : 5;
    default:
        return digit >= 0 && digit <= 9 ? digit : 0;
    }
}

bool On(std::string_view code, std::size_t index)
{
    return index < code.size() && code[index] == '1';
}

// 1-based position of what at or after the 1-based start, 0 when it is not there.
std::size_t Find(std::string_view s, std::string_view what, std::size_t start)
{
    if (start > s.size() + 1)
        return 0;
    const std::size_t at = s.find(what, start - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

void Print(PrintedLine& line, std::string_view text, const TextStyle& style)
{
    if (!text.empty())
        line.runs.push_back({std::string(text), style});
}

} // namespace

unsigned StyleColour(int digit, bool brightMagenta)
{
    return Palette[static_cast<std::size_t>(PaletteEntry(digit, brightMagenta))];
}

TextStyle ReadStyleCode(std::string_view code, bool brightMagenta)
{
    const std::string trimmed = Trim(code);
    const std::string_view c = trimmed;
    TextStyle style;
    const int digit = !c.empty() && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
    style.colour = StyleColour(digit, brightMagenta);
    const long long size = c.size() > 1 ? ReadNumber(c.substr(1, 2)) : 0;
    style.points = size > 0 ? static_cast<int>(size) : 10;
    style.bold = On(c, 3);
    style.italic = On(c, 4);
    style.underline = On(c, 5);
    return style;
}

TextStyle LineStartStyle(const RulesFormat& format)
{
    TextStyle style;
    style.bold = format.defaultBold;
    return style;
}

std::vector<std::string> RulesLines(std::string_view bytes, RulesReading reading, std::size_t maxLines)
{
    if (reading == RulesReading::WholeLines)
        return SplitLines(bytes, maxLines);
    std::vector<std::string> fields;
    FieldReader reader(bytes);
    while (!reader.atEnd() && fields.size() < maxLines)
        fields.push_back(reader.next());
    return fields;
}

PrintedLine PrintRulesLine(std::string_view line, const RulesFormat& format)
{
    const std::string joined = format.prefix + std::string(line) + format.suffix;
    const std::string_view s = joined;
    PrintedLine printed;
    TextStyle style = LineStartStyle(format);

    // Positions are 1-based, as the markers are searched for; 0 means not found.
    std::size_t start = 1;
    for (;;) {
        const std::size_t p = Find(s, "&#", start);
        const std::size_t q = Find(s, "#&", start);
        if (p == 0 || q == 0) {
            if (start <= s.size())
                Print(printed, s.substr(start - 1), style);
            break;
        }
        // The text before the code loses its last character; a code at the start (or a "#&"
        // before the "&#") leaves a count of 0 or less, which prints nothing.
        if (p > start + 1)
            Print(printed, s.substr(start - 1, p - 1 - start), style);
        const std::string_view code = q > p + 2 ? s.substr(p + 1, q - p - 2) : std::string_view();
        style = ReadStyleCode(code, format.brightMagenta);
        // q grows with every turn, so the loop ends.
        start = q + 2;
    }
    printed.end = style;
    return printed;
}

std::vector<PrintedLine> PrintRules(std::string_view bytes, const RulesFormat& format, std::size_t maxLines)
{
    std::vector<PrintedLine> printed;
    for (const std::string& line : RulesLines(bytes, format.reading, maxLines))
        printed.push_back(PrintRulesLine(line, format));
    return printed;
}

PrintedLine UnreadableRulesLine(std::string_view fileName, const RulesFormat& format)
{
    PrintedLine line;
    line.end = LineStartStyle(format);
    line.runs.push_back({"The rules file " + std::string(fileName) + " could not be read.", line.end});
    return line;
}

double RulesSurfaceTop(double surfaceHeight, double viewportHeight, int value)
{
    const double overhang = surfaceHeight - viewportHeight;
    const double top = -overhang * value / 100.0;
    return top < -overhang ? -overhang : top;
}

} // namespace shell
