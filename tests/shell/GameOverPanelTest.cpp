/*
 * Puts a game-over panel through its life by hand: built hidden from a program's config, shown
 * with the result lines, blinked one tick at a time and dismissed with OK. The label's visibility
 * is the state followed throughout, since a program may keep or reset its phase when OK is
 * pressed. Ticks are mostly called directly, so the phase is known at each check; one test lets
 * the real timer run. The later tests compare object names, fonts, colours and places with tables
 * of values, as other code finds the parts by name.
 */
#include "shell/ui/GameOverPanel.h"

#include "shell/ui/Twips.h"
#include "support/ProgramNames.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using shell::Program;
using shell::ui::GameOverPanel;
using shell::ui::GameOverPanelConfigFor;

namespace {

// Cases named by their program.
struct ByProgram {
    // A suite whose parameter is the bare Program gets this overload, because C++ prefers a plain
    // function to a template that matches equally well.
    std::string operator()(const ::testing::TestParamInfo<Program>& info) const
    {
        return shell::NameOf(info.param);
    }
    // Serves the suites whose parameter is a case struct; such a struct must have a member called
    // program, or the instantiation does not compile.
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return shell::NameOf(info.param.program);
    }
};

// A panel on a window that is never shown, as the game would have it before its end step.
struct PanelFixture {
    // The window is declared before the panel and so is built first, which lets the panel take it
    // as its parent here.
    explicit PanelFixture(Program program)
        : window(std::make_unique<QWidget>())
        , panel(new GameOverPanel(GameOverPanelConfigFor(program), window.get()))
    {
        // The pixel form of 4845 by 3075 twips at 15 twips a pixel: 4845 / 15 = 323 and 3075 / 15
        // = 205.
        panel->resize(323, 205);
    }
    // Asks for the label's own hidden flag. isVisible() would be false throughout, since the
    // window around the panel is never shown.
    bool labelShown() const { return !panel->blinkLabel()->isHidden(); }

    std::unique_ptr<QWidget> window;
    // Owned by the window through Qt's parent link, so it is not deleted here and must not be used
    // once the window is gone.
    GameOverPanel* panel;
};

// Stands in for a finished game where a test looks at visibility and the timer, not at the
// wording.
const QStringList Result{QStringLiteral("Score:      12"), QStringLiteral("Time:    0:01:02")};

class EveryProgram : public ::testing::TestWithParam<Program> {};

TEST_P(EveryProgram, HiddenAndStillUntilShown)
{
    PanelFixture f(GetParam());
    EXPECT_TRUE(f.panel->isHidden());
    EXPECT_FALSE(f.panel->blinkTimer()->isActive());
    EXPECT_EQ(f.panel->blinkTimer()->interval(), 500);
    // The label counts as shown although the panel is hidden: only its own flag is read, and that
    // flag is the phase the first showing starts with.
    EXPECT_TRUE(f.labelShown());
    EXPECT_EQ(f.panel->blinkLabel()->text(), "Game Over!");
    EXPECT_EQ(f.panel->okButton()->text(), "OK");
}

TEST_P(EveryProgram, BlinksFromVisibleAtTheFirstShowing)
{
    PanelFixture f(GetParam());
    f.panel->showResult(Result);
    EXPECT_FALSE(f.panel->isHidden());
    EXPECT_TRUE(f.panel->blinkTimer()->isActive());
    EXPECT_TRUE(f.labelShown());
    // Called directly in place of waiting for the timer. No event loop runs in this test, so the
    // timer cannot slip in a tick of its own and the sequence stays shown, hidden, shown, hidden.
    f.panel->tick();
    EXPECT_FALSE(f.labelShown());
    f.panel->tick();
    EXPECT_TRUE(f.labelShown());
    f.panel->tick();
    EXPECT_FALSE(f.labelShown());
}

TEST_P(EveryProgram, OkHidesAndStopsTheBlink)
{
    PanelFixture f(GetParam());
    f.panel->showResult(Result);
    // A mouse click and not pressOk(), so that the button's connection to the panel is covered as
    // well.
    QTest::mouseClick(f.panel->okButton(), Qt::LeftButton);
    EXPECT_TRUE(f.panel->isHidden());
    EXPECT_FALSE(f.panel->blinkTimer()->isActive());
}

TEST_P(EveryProgram, ShowingAgainWhileShownRewritesLinesAndKeepsThePhase)
{
    PanelFixture f(GetParam());
    f.panel->showResult(Result);
    f.panel->tick(); // hidden phase
    // Arrives in the hidden phase with the timer running. The new lines must be taken over while
    // the blink goes on where it was, so the label stays hidden until the next tick.
    f.panel->showResult({QStringLiteral("first again"), QStringLiteral("second again")});
    EXPECT_EQ(f.panel->line(0)->text(), "first again");
    EXPECT_EQ(f.panel->line(1)->text(), "second again");
    EXPECT_FALSE(f.labelShown());
    EXPECT_TRUE(f.panel->blinkTimer()->isActive());
    f.panel->tick();
    EXPECT_TRUE(f.labelShown());
}

// The real timer, once: it toggles the label, and after OK nothing toggles it any more.
TEST(GameOverPanelTimer, BlinksUntilOk)
{
    PanelFixture f(Program::Pellow);
    f.panel->showResult(Result);
    // Runs the event loop until the label hides or 2000 ms pass. At an interval of 500 ms the
    // first tick is due well within that time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.labelShown(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.labelShown(); }, 2000));
    f.panel->pressOk();
    QTest::qWait(1100);
    EXPECT_TRUE(f.labelShown());
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram,
                         ::testing::Values(Program::Pellow, Program::PellowOne, Program::Murrel,
                                           Program::Sorvane, Program::FreeSorvane, Program::Lattrix,
                                           Program::Sekkor, Program::Windral),
                         ByProgram());

// OK in a hidden phase: windral starts its next showing with "Game Over!" shown, the others keep
// the phase and show it after one tick.
struct OkCase {
    Program program;
    // Expected both right after OK and after the next showResult, because the phase is settled
    // when OK is pressed.
    bool shownAtNextShowing;
};

// GoogleTest finds this by the argument's type and prints the program's name; without it a failing
// case would be printed as raw bytes.
void PrintTo(const OkCase& c, std::ostream* os)
{
    shell::PrintTo(c.program, os);
}

class OkInHiddenPhase : public ::testing::TestWithParam<OkCase> {};

TEST_P(OkInHiddenPhase, DecidesTheNextShowing)
{
    PanelFixture f(GetParam().program);
    f.panel->showResult(Result);
    f.panel->tick();
    // The cases differ only when OK comes in the hidden phase, so the test ends here if the tick
    // did not lead into it.
    ASSERT_FALSE(f.labelShown());
    f.panel->pressOk();
    // Checked before the panel is shown again: windral's label is back at once, while the others
    // still have it hidden.
    EXPECT_EQ(f.labelShown(), GetParam().shownAtNextShowing);

    f.panel->showResult(Result);
    // Showing the panel must not alter the phase that OK left behind.
    EXPECT_EQ(f.labelShown(), GetParam().shownAtNextShowing);
    EXPECT_TRUE(f.panel->blinkTimer()->isActive());
    f.panel->tick();
    // One tick turns the phase round from either start: windral goes from shown to hidden, pellow
    // from hidden to shown.
    EXPECT_EQ(f.labelShown(), !GetParam().shownAtNextShowing);
}

INSTANTIATE_TEST_SUITE_P(Programs, OkInHiddenPhase,
                         ::testing::Values(OkCase{Program::Windral, true}, OkCase{Program::Pellow, false},
                                           OkCase{Program::Sorvane, false}, OkCase{Program::Lattrix, false}),
                         ByProgram());

// The look and the names other code finds the parts by.
struct LookCase {
    Program program;
    const char* panel;
    // A stored colour value with red in the low byte. 0xFF0000 is therefore blue, and 0x40C0
    // splits into red 0xC0, green 0x40 and blue 0.
    unsigned back;
    const char* blink;
    const char* blinkFamily;
    int blinkPoints;
    // Object name and initial text of each line, in the order of the panel's line(i), because the
    // test uses the position here as that index.
    std::vector<std::pair<const char*, const char*>> lines;
    const char* lineFamily;
    // A double, since three of the cases ask for 15.75 points.
    double linePoints;
    const char* ok;
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    shell::PrintTo(c.program, os);
}

class PanelLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(PanelLook, NamesCaptionsFontsAndColours)
{
    const LookCase& c = GetParam();
    QWidget window;
    // The pointer is dropped on purpose: the window owns the panel, and the next step has to find
    // it by its object name.
    new GameOverPanel(GameOverPanelConfigFor(c.program), &window);

    auto* panel = window.findChild<GameOverPanel*>(c.panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), shell::ui::ColorValue(c.back));

    const QColor yellow(255, 255, 0);
    auto* blink = panel->findChild<QLabel*>(c.blink);
    ASSERT_NE(blink, nullptr);
    // The part found by name and the one the accessor returns must be the same object, not two
    // labels that look alike.
    EXPECT_EQ(blink, panel->blinkLabel());
    EXPECT_EQ(blink->text(), "Game Over!");
    EXPECT_EQ(blink->font(), shell::ui::WidgetFont(c.blinkFamily, c.blinkPoints, true));
    EXPECT_EQ(blink->palette().color(QPalette::WindowText), yellow);
    EXPECT_EQ(blink->alignment(), Qt::AlignCenter);
    // The label paints no background of its own, so the panel's colour shows behind the yellow
    // text.
    EXPECT_FALSE(blink->autoFillBackground());

    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        auto* line = panel->findChild<QLabel*>(c.lines[i].first);
        ASSERT_NE(line, nullptr) << c.lines[i].first;
        EXPECT_EQ(line, panel->line(static_cast<int>(i)));
        // No result has been shown yet, so this is the text the line is built with.
        EXPECT_EQ(line->text(), c.lines[i].second);
        EXPECT_EQ(line->font(), shell::ui::WidgetFont(c.lineFamily, c.linePoints, true));
        EXPECT_EQ(line->palette().color(QPalette::WindowText), yellow);
    }

    auto* ok = panel->findChild<QPushButton*>(c.ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->font(), shell::ui::WidgetFont("Courier New", 12, true));
    EXPECT_NE(panel->findChild<QTimer*>("Timer4"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, PanelLook,
    ::testing::Values(LookCase{Program::Murrel,
                               "Picture1",
                               0xFF0000,
                               "Label1",
                               "Courier New",
                               36,
                               {{"Label2(0)", "Score:"}, {"Label2(1)", "Time:"}},
                               "Courier New",
                               15.75,
                               "Command1"},
                      LookCase{Program::FreeSorvane,
                               "Picture4",
                               0xFF0000,
                               "Label6",
                               "Courier New",
                               36,
                               {{"Label8(0)", "Score:"}, {"Label8(1)", "Steps:"}, {"Label8(2)", "Time:"}},
                               "Courier New",
                               15.75,
                               "Command1a"},
                      LookCase{Program::Lattrix,
                               "Picture1a",
                               0x40C0,
                               "Label6",
                               "Arial Narrow",
                               48,
                               {{"Label4", "Score:"}, {"Label5", "Time:"}},
                               "Arial Narrow",
                               15.75,
                               "Command2"},
                      LookCase{Program::Windral,
                               "Picture4",
                               0x808000,
                               "Label6",
                               "Courier New",
                               36,
                               {{"Label2(0)", " Score:  00"}, {"Label2(1)", "  Time:  00:00:00"}},
                               "Courier New",
                               12,
                               "Command1a"}),
    ByProgram());

TEST(GameOverPanelLayout, PartsSitInsideThePanelInOrder)
{
    PanelFixture f(Program::Sorvane);
    f.panel->resize(4845 / 15, 3075 / 15);
    f.panel->showResult(
        {QStringLiteral("Score:     7"), QStringLiteral("Steps:   31"), QStringLiteral("Time:  0:00:09")});
    const QRect inside = f.panel->rect();
    const QRect blink = f.panel->blinkLabel()->geometry();
    const QRect ok = f.panel->okButton()->geometry();
    EXPECT_TRUE(inside.contains(blink));
    EXPECT_TRUE(inside.contains(ok));
    // A tolerance of one pixel, because QRect::center() rounds to whole pixels and an odd width in
    // an even one cannot be centred exactly.
    EXPECT_NEAR(ok.center().x(), inside.center().x(), 1);
    EXPECT_NEAR(blink.center().x(), inside.center().x(), 1);
    // Carries the lower edge of the part last checked down through the lines to the OK button.
    // QRect::bottom() is the last row inside the rectangle, so a line that starts on the very next
    // row still passes.
    int above = blink.bottom();
    for (int i = 0; i < 3; ++i) {
        const QRect line = f.panel->line(i)->geometry();
        EXPECT_TRUE(inside.contains(line)) << i;
        EXPECT_GT(line.top(), above) << i;
        above = line.bottom();
    }
    EXPECT_LT(above, ok.top());
}

// The card games' lines as they are written, the score's with its sixteen trailing blanks: the
// block stands centred by what shows, its blanks kept in the text.
TEST(GameOverPanelLayout, LinesWithTrailingBlanksStandCentred)
{
    PanelFixture f(Program::Pellow);
    f.panel->resize(4845 / 15, 3075 / 15);
    // Eleven characters that show and sixteen blanks make 27, against 16 in the time line.
    // Centring by the full strings would let the blanks decide the place.
    const QString score = QStringLiteral("Score:    1") + QString(16, QLatin1Char(' '));
    const QString time = QStringLiteral("Time:    0:01:15");
    f.panel->showResult({score, time});
    EXPECT_EQ(f.panel->line(0)->text(), score);
    const QRect first = f.panel->line(0)->geometry();
    const QRect second = f.panel->line(1)->geometry();
    // The lines share one left edge; the block is centred as a whole, not line by line.
    EXPECT_EQ(first.left(), second.left());
    // The widest text that shows is the time line: as much room on its left as on its right.
    const int shown = f.panel->line(1)->fontMetrics().horizontalAdvance(time);
    // The room to the right of the visible text: panel width less the text's left edge and its
    // measured advance.
    const int right = f.panel->width() - (second.left() + shown);
    EXPECT_GT(second.left(), 10);
    EXPECT_NEAR(second.left(), right, 2);
}

// lattrix and windral lay their panel's parts out at places of their own, whatever the lines say.
TEST(GameOverPanelLayout, LattrixAndWindralPartsStandAtTheirPlaces)
{
    struct Expect {
        Program program;
        QRect blink, score, time, ok;
    };
    using shell::ui::TwipRect;
    // These places break the order checked for sorvane. Lattrix's score line starts at 1110 twips,
    // above the blinking label's lower edge at 1155, and windral's label starts at -210, left of
    // the panel's edge.
    const Expect cases[] = {
        {Program::Lattrix, TwipRect(150, 0, 4755, 1155), TwipRect(930, 1110, 3735, 465),
         TwipRect(960, 1500, 3465, 465), TwipRect(1860, 2040, 1095, 495)},
        {Program::Windral, TwipRect(-210, 0, 4935, 765), TwipRect(990, 810, 2835, 285),
         TwipRect(960, 1140, 2835, 285), TwipRect(1950, 1500, 1095, 375)},
    };
    for (const Expect& c : cases) {
        PanelFixture f(c.program);
        // Wording and length differ from the initial texts, so a layout that followed the lines
        // would move the parts and fail.
        f.panel->showResult({QStringLiteral("Score (Steps): 42"), QStringLiteral("Time: 00:05:07")});
        EXPECT_EQ(f.panel->blinkLabel()->geometry(), c.blink) << shell::NameOf(c.program);
        EXPECT_EQ(f.panel->line(0)->geometry(), c.score) << shell::NameOf(c.program);
        EXPECT_EQ(f.panel->line(1)->geometry(), c.time) << shell::NameOf(c.program);
        EXPECT_EQ(f.panel->okButton()->geometry(), c.ok) << shell::NameOf(c.program);
    }
}

} // namespace

namespace {

// sekkor's two panels stand at fixed places in twips in their attempt's colours, and tell their OK.
TEST(SekkorGameOverPanels, FixedPartsNamesAndOk)
{
    struct Expect {
        int attempt;
        const char* panel;
        const char* strip;
        const char* score;
        const char* time;
        QColor colour;
        // In twips, and the one place that differs between the two attempts: 600 against 570.
        int blinkTop;
    };
    for (const Expect& e :
         {Expect{0, "Frame1(0)", "Picture1(2)", "Label5(5)", "Label5(4)", QColor(0, 0, 0xC0), 600},
          Expect{1, "Frame1(1)", "Picture1(3)", "Label5(6)", "Label5(7)", QColor(0xC0, 0x40, 0), 570}}) {
        QWidget window;
        // The attempt, 0 or 1, chooses the config and comes back as the index in names such as
        // Label7(0) and Label7(1).
        auto* panel = new GameOverPanel(GameOverPanelConfigFor(Program::Sekkor, e.attempt), &window);
        shell::ui::PlaceTwips(panel, 1000, 1230, 2355, 2085);
        EXPECT_EQ(panel->objectName(), e.panel);
        auto* strip = panel->findChild<QWidget*>(QLatin1String(e.strip));
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->geometry(), shell::ui::TwipRect(30, 210, 2295, 315));
        EXPECT_EQ(strip->palette().color(QPalette::Window), e.colour);
        auto* block = panel->findChild<QWidget*>(QStringLiteral("Label7(%1)").arg(e.attempt));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->geometry(), shell::ui::TwipRect(90, 540, 2175, 1485));
        EXPECT_EQ(panel->line(1)->objectName(), e.score);
        EXPECT_EQ(panel->line(1)->text(), "000");
        EXPECT_EQ(panel->line(3)->objectName(), e.time);
        // The score is a child of the coloured strip, so its geometry counts from the strip's
        // corner and not from the panel's.
        EXPECT_EQ(panel->line(1)->parentWidget(), strip);
        EXPECT_EQ(panel->line(2)->geometry(), shell::ui::TwipRect(1020, 30, 405, 255));
        EXPECT_EQ(panel->blinkLabel()->objectName(), QStringLiteral("Label6(%1)").arg(e.attempt));
        EXPECT_EQ(panel->blinkLabel()->y(), shell::ui::Px(e.blinkTop));
        EXPECT_EQ(panel->okButton()->objectName(), QStringLiteral("Command3(%1)").arg(e.attempt));
        EXPECT_EQ(panel->okButton()->geometry(), shell::ui::TwipRect(750, 1650, 855, 315));
        EXPECT_EQ(panel->blinkTimer()->objectName(), QStringLiteral("Timer2(%1)").arg(e.attempt));

        // Counts the signal, so that one click telling OK twice would fail as surely as not
        // telling it.
        int oks = 0;
        QObject::connect(panel, &GameOverPanel::okPressed, [&oks] { ++oks; });
        panel->showResult({QStringLiteral("Score:"), QStringLiteral("12"), QStringLiteral("Time:"),
                           QStringLiteral("00:01:05 ")});
        // The trailing blank must survive; the text is set as given, not trimmed.
        EXPECT_EQ(panel->line(3)->text(), "00:01:05 ");
        panel->okButton()->click();
        EXPECT_EQ(oks, 1);
        EXPECT_TRUE(panel->isHidden());
        EXPECT_FALSE(panel->blinkTimer()->isActive());
    }
    // The counterpart: pellow's config has no fixed places, and its lines are centred by their
    // text instead.
    EXPECT_FALSE(GameOverPanelConfigFor(Program::Pellow).fixed.has_value());
}

} // namespace
