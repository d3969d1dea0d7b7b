// Rules text reader over arbitrary bytes, in every program's reading.
#include "shell/model/RulesText.h"
#include "shell/model/RulesViewerSettings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Returns 0 once the input has passed under each program's format and on its own as a style code;
// a broken rule ends in abort, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const shell::Program programs[] = {shell::Program::Pellow,      shell::Program::PellowOne,
                                       shell::Program::Murrel,      shell::Program::Sorvane,
                                       shell::Program::FreeSorvane, shell::Program::Lattrix,
                                       shell::Program::Sekkor,      shell::Program::Windral};
    for (shell::Program program : programs) {
        const shell::RulesFormat& format = shell::RulesViewerSettingsFor(program).format;
        const auto lines = shell::RulesLines(bytes, format.reading);
        const auto printed = shell::PrintRules(bytes, format);
        // Printing must give one printed line for each line RulesLines finds under the same
        // reading, so a line dropped or split stops the run.
        if (printed.size() != lines.size())
            std::abort();
        for (const shell::PrintedLine& line : printed) {
            for (const shell::StyledRun& run : line.runs) {
                // Sizes come from two characters: 1 to 99 points, never 0 or less.
                if (run.text.empty() || run.style.points < 1 || run.style.points > 99)
                    std::abort();
            }
        }
    }
    // The raw bytes also go straight to the style reader, empty input included, so its size limits
    // are tested without the line reader in front.
    const shell::TextStyle style = shell::ReadStyleCode(bytes, true);
    if (style.points < 1 || style.points > 99)
        std::abort();
    return 0;
}
