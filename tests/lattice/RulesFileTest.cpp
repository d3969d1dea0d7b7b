// The rules text that ships with sekkor, printed as its viewer prints it.
#include "shell/model/RulesViewerSettings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace lattice::test {
namespace {

std::string ShippedRules()
{
    // FIXTURES_DIR is tests/lattice/fixtures; the shipped files lie in data/ beside tests/.
    const auto root = std::filesystem::path(FIXTURES_DIR).parent_path().parent_path().parent_path();
    const auto path = root / "data" / "sekkor" / "Rules.txt";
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

const shell::RulesFormat& Format()
{
    return shell::RulesViewerSettingsFor(shell::Program::Sekkor).format;
}

// The viewer swallows the character before every code: each line must give it a blank to
// swallow, and a code between two words needs one more, or a word loses its last letter or runs
// into the next one.
TEST(SekkorRulesFile, EveryWordPrintsWholeAndApart)
{
    const std::string bytes = ShippedRules();
    ASSERT_FALSE(bytes.empty());
    const std::regex code("&#[^#]*#&");
    for (const std::string& line : shell::RulesLines(bytes, Format().reading)) {
        const shell::PrintedLine printed = shell::PrintRulesLine(line, Format());
        EXPECT_EQ(WithoutBlanks(Printed(printed)), WithoutBlanks(std::regex_replace(line, code, ""))) << line;
        for (std::size_t i = 1; i < printed.runs.size(); ++i)
            EXPECT_FALSE(InWord(printed.runs[i - 1].text.back()) && InWord(printed.runs[i].text.front()))
                << line;
    }
}

// The table of step colours lines its step lengths up under one another.
TEST(SekkorRulesFile, StepLengthsStandInOneColumn)
{
    std::vector<std::size_t> columns;
    for (const shell::PrintedLine& line : shell::PrintRules(ShippedRules(), Format())) {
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
} // namespace lattice::test
