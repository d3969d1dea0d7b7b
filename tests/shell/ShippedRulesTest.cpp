// The rules texts that ship with the puzzles, printed as their viewers print them.
#include "shell/model/RulesViewerSettings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>

namespace {

using shell::Program;

struct Shipped {
    Program program;
    const char* folder; // under data/
};

void PrintTo(const Shipped& shipped, std::ostream* os)
{
    *os << shipped.folder;
}

std::string ShippedText(const Shipped& shipped)
{
    // FIXTURES_DIR is tests/shell/fixtures; the shipped files lie in data/ beside tests/.
    const auto root = std::filesystem::path(FIXTURES_DIR).parent_path().parent_path().parent_path();
    const auto path =
        root / "data" / shipped.folder / shell::RulesViewerSettingsFor(shipped.program).fileName;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string WithoutBlanks(std::string text)
{
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

bool InWord(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string Printed(const shell::PrintedLine& line)
{
    std::string text;
    for (const shell::StyledRun& run : line.runs)
        text += run.text;
    return text;
}

class ShippedRules : public ::testing::TestWithParam<Shipped> {
protected:
    const shell::RulesViewerSettings& settings() const
    {
        return shell::RulesViewerSettingsFor(GetParam().program);
    }
    std::vector<std::string> lines() const
    {
        const std::string bytes = ShippedText(GetParam());
        EXPECT_FALSE(bytes.empty());
        return shell::RulesLines(bytes, settings().format.reading);
    }
};

// The viewer swallows the character before every code: each line must give it a blank to
// swallow, and a code between two words needs one more, or a word loses its last letter or runs
// into the next one.
TEST_P(ShippedRules, EveryWordPrintsWholeAndApart)
{
    const std::regex code("&#[^#]*#&");
    for (const std::string& line : lines()) {
        const shell::PrintedLine printed = shell::PrintRulesLine(line, settings().format);
        EXPECT_EQ(WithoutBlanks(Printed(printed)), WithoutBlanks(std::regex_replace(line, code, ""))) << line;
        for (std::size_t i = 1; i < printed.runs.size(); ++i)
            EXPECT_FALSE(InWord(printed.runs[i - 1].text.back()) && InWord(printed.runs[i].text.front()))
                << line;
    }
}

// The text surface does not grow sideways: a line wider than it loses its end under the edge.
TEST_P(ShippedRules, EveryLineFitsTheWidthOfTheSurface)
{
    // Courier New moves on by 0.6 of its size for every character, bold or not: 12 twips a point.
    constexpr double TwipsPerPoint = 12;
    constexpr double Border = 30; // the surface's sunken edge, on either side
    const double room = settings().surface.width - 2 * Border;
    for (const std::string& line : lines()) {
        shell::PrintedLine printed = shell::PrintRulesLine(line, settings().format);
        if (printed.runs.empty())
            continue;
        std::string& last = printed.runs.back().text;
        last.erase(last.find_last_not_of(' ') + 1);
        double width = 0;
        for (const shell::StyledRun& run : printed.runs)
            width += static_cast<double>(run.text.size()) * run.style.points * TwipsPerPoint;
        EXPECT_LE(width, room) << Printed(printed);
    }
}

INSTANTIATE_TEST_SUITE_P(Puzzles, ShippedRules,
                         ::testing::Values(Shipped{Program::Sorvane, "sorvane"},
                                           Shipped{Program::FreeSorvane, "freesorvane"},
                                           Shipped{Program::Lattrix, "lattrix"},
                                           Shipped{Program::Sekkor, "sekkor"},
                                           Shipped{Program::Windral, "windral"}),
                         [](const auto& info) { return std::string(info.param.folder); });

// sekkor's table of step colours lines its step lengths up under one another.
TEST(SekkorRules, StepLengthsStandInOneColumn)
{
    const shell::RulesFormat& format = shell::RulesViewerSettingsFor(Program::Sekkor).format;
    std::vector<std::size_t> columns;
    for (const shell::PrintedLine& line :
         shell::PrintRules(ShippedText({Program::Sekkor, "sekkor"}), format)) {
        const std::string text = Printed(line);
        const std::size_t at = text.find(" nozzle");
        if (text.find("  black") != std::string::npos || text.find("  magenta") != std::string::npos ||
            text.find("  green") != std::string::npos)
            columns.push_back(text.rfind(' ', at - 1));
    }
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0], columns[1]);
    EXPECT_EQ(columns[1], columns[2]);
}

} // namespace
