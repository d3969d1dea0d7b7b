#include "shell/ui/RulesViewer.h"
#include "shell/model/Program.h"
#include "shell/model/RulesText.h"
#include "shell/model/RulesViewerSettings.h"
#include "support/ProgramNames.h"

#include <QFrame>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using shell::Program;

// The columns of the viewport's inside that hold any pixel of the text's black.
std::vector<bool> InkedColumns(const QImage& image, const QRect& inside)
{
    std::vector<bool> inked(static_cast<std::size_t>(inside.width()), false);
    for (int x = 0; x < inside.width(); ++x)
        for (int y = inside.top(); y <= inside.bottom() && !inked[static_cast<std::size_t>(x)]; ++y)
            inked[static_cast<std::size_t>(x)] = qGray(image.pixel(inside.left() + x, y)) < 96;
    return inked;
}

class MissingRulesLine : public testing::TestWithParam<Program> {};

// The line of a missing rules file has no prefix of blanks: its first letter stands at the left
// edge, where the viewport's border must not cut it, nor touch it.
TEST_P(MissingRulesLine, StartsWholeInsideTheViewport)
{
    const shell::RulesViewerSettings& settings = shell::RulesViewerSettingsFor(GetParam());
    shell::ui::RulesViewer viewer(settings);
    viewer.setLines({shell::UnreadableRulesLine(settings.fileName, settings.format)});
    const QImage image = viewer.viewport()->grab().toImage();
    const QRect inside = viewer.viewport()->contentsRect();

    const std::vector<bool> inked = InkedColumns(image, inside);
    ASSERT_NE(std::find(inked.begin(), inked.end(), true), inked.end());
    EXPECT_FALSE(inked.front()) << "the first letter is cut at the edge";
}

INSTANTIATE_TEST_SUITE_P(Programs, MissingRulesLine,
                         testing::Values(Program::Pellow, Program::Murrel, Program::Sorvane,
                                         Program::FreeSorvane, Program::Lattrix, Program::Sekkor,
                                         Program::Windral),
                         [](const testing::TestParamInfo<Program>& info) {
                             return shell::NameOf(info.param);
                         });

} // namespace
