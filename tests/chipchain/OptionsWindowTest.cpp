/*
 * Opens the options dialog from the main window's menu, works its bars, swatches and buttons, and
 * checks the result in the widgets, in Parms.dat and on the board. An edit passes in stages: the
 * colour dialog's OK hands a colour to the options dialog, whose own OK writes the file and starts
 * a game, while closing it drops the edit. Files are written before the dialog opens, since that
 * is when the tests expect them to be read. Window, board, folder and recorded message boxes come
 * from the fixture base class.
 */
#include "LattrixWindowFixture.h"

#include "chipchain/model/ColorRing.h"
#include "chipchain/ui/ColorDialog.h"
#include "chipchain/ui/OptionsDialog.h"
#include "chipchain/ui/SwatchLabel.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>

namespace chipchain::test {
namespace {

const std::string DefaultFile = " 12 \r\n 12 \r\n 5 \r\n 6 \r\n-2147483633 \r\n 5263615 \r\n 65535 \r\n"
                                " 32768 \r\n 16777088 \r\n 16711680 \r\n 41152 \r\n 16711935 \r\n"
                                " 12648384 \r\n 12632319 \r\n 16576 \r\n 8388608 \r\n-2147483634 \r\n";

class OptionsWindow : public LattrixWindowTest {
protected:
    // Gives null when the window has no dialog open. The pointer must not be used after the dialog
    // has closed.
    ui::OptionsDialog* openOptions() const
    {
        action("mnuOpt")->trigger();
        return window->optionsDialog();
    }
    // The four boxes in the order of the file's first lines: rows, columns, chips, colours.
    static QStringList values(ui::OptionsDialog* options)
    {
        QStringList list;
        for (int i = 0; i < 4; ++i)
            list << options->valueBox(i)->text();
        return list;
    }
    // The name must be that of a button inside the dialog: findChild gives null for any other, and
    // the click would go through it.
    static void clickOk(QWidget* dialog, const char* name)
    {
        dialog->findChild<QPushButton*>(QLatin1String(name))->click();
        // Runs the events the click has posted, so that the caller can check their effect at once.
        QCoreApplication::processEvents();
    }
    // Red, green and blue in that order. A colour number keeps red in its lowest byte, so 255
    // reads {255, 0, 0}. Text that is no number would read as 0.
    static std::array<int, 3> readouts(ui::ColorDialog* colors)
    {
        return {colors->readout(0)->text().toInt(), colors->readout(1)->text().toInt(),
                colors->readout(2)->text().toInt()};
    }
};

TEST_F(OptionsWindow, OpensFilledFromTheFileOrItsDefaults)
{
    ui::OptionsDialog* options = openOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(values(options), (QStringList{"12", "12", "5", "6"})); // no file
    // The state is 1 while the dialog is open, 2 once it is closed without OK and 0 after OK.
    EXPECT_EQ(window->optionsWait(), 1);
    // Options again only brings it up.
    EXPECT_EQ(openOptions(), options);
    options->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->optionsDialog());
    EXPECT_EQ(window->optionsWait(), 2);

    // Zero is out of range for each of the four settings, so each falls back by itself to its
    // default.
    writeFile("Parms.dat", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(values(openOptions()), (QStringList{"12", "12", "5", "6"}));
    window->optionsDialog()->close();
    // Six lines only: 0 is the colour ahead of the deck, 255 becomes deck colour 0, and deck
    // colour 1 has no line and keeps its default 65535.
    writeFile("Parms.dat", " 30 \r\n 10 \r\n 10 \r\n 2 \r\n 0 \r\n 255 \r\n");
    options = openOptions();
    EXPECT_EQ(values(options), (QStringList{"30", "10", "10", "2"}));
    EXPECT_EQ(options->deckColor(0), 255);
    EXPECT_EQ(options->deckColor(1), 65535);
    options->close();

    // Larger than any settings file: not read, so the defaults.
    std::string padded = " 30 \r\n 10 \r\n 10 \r\n 2 \r\n";
    // The padding is blanks after four usable lines, so only the size, one byte over the bound,
    // can bring the defaults back.
    padded.resize(MaxParmsBytes + 1, ' ');
    writeFile("Parms.dat", padded);
    EXPECT_EQ(values(openOptions()), (QStringList{"12", "12", "5", "6"}));
}

// Qt hands a palette set on a widget down to its children. A caption colour set on a frame would
// therefore reach the labels, boxes and bars inside it unless they get the usual colour back.
TEST_F(OptionsWindow, TheFramesColourTheirCaptionsAndNothingInThem)
{
    ui::OptionsDialog* options = openOptions();
    const QColor usual = QApplication::palette(options).color(QPalette::Active, QPalette::WindowText);
    const struct {
        const char* frame;
        QColor caption;
        const char* inside;
    } frames[] = {{"Frame3", QColor(0, 128, 0), "Label5(0)"},
                  {"Frame1", QColor(0, 0, 192), "Label3(0)"},
                  {"Frame6", QColor(192, 0, 0), "Label2(0)"}};
    for (const auto& f : frames) {
        auto* frame = options->findChild<QGroupBox*>(QLatin1String(f.frame));
        EXPECT_EQ(frame->palette().color(QPalette::WindowText), f.caption) << f.frame;
        auto* label = frame->findChild<QLabel*>(QLatin1String(f.inside));
        // The group is named because color() with a role alone reads the current group, which
        // changes when a widget is disabled or its window is inactive.
        EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), usual) << f.inside;
    }
    EXPECT_EQ(options->valueBox(3)->palette().color(QPalette::Active, QPalette::WindowText), usual);
    EXPECT_EQ(options->deckSwatch(9)->palette().color(QPalette::Active, QPalette::WindowText), usual);
    EXPECT_EQ(options->scrollBar(0)->palette().color(QPalette::Active, QPalette::WindowText), usual);
    // A caption of a colour not in use is greyed as any disabled label.
    EXPECT_EQ(options->deckCaption(9)->palette().color(QPalette::Disabled, QPalette::WindowText),
              QApplication::palette(options).color(QPalette::Disabled, QPalette::WindowText));
}

TEST_F(OptionsWindow, OkWritesTheSeventeenLinesWithLineFiveFromTheStoreAndStartsAGame)
{
    writeFile("Parms.dat", " 12 \r\n 12 \r\n 5 \r\n 6 \r\n 7 \r\n");
    ui::OptionsDialog* options = openOptions();
    clickOk(options, "Command2");
    EXPECT_EQ(window->optionsWait(), 0);
    EXPECT_FALSE(window->optionsDialog());
    EXPECT_EQ(fileText("Parms.dat"), DefaultFile);
    // GameParameters takes colours before chips, the reverse of the file: 5 chips and 6 colours
    // are {12, 12, 6, 5}.
    EXPECT_EQ(board().built(), (GameParameters{12, 12, 6, 5}));
    EXPECT_EQ(status(2), QStringLiteral("Colors: 6"));
    EXPECT_EQ(board().ChipCount, 5);
}

TEST_F(OptionsWindow, TheDeckCountEnablesItsSwatchesAndKeepsTheirColours)
{
    ui::OptionsDialog* options = openOptions();
    for (const int colors : {2, 3, 10}) {
        // The bars run on negative values: -3 on the bar shows 3 in the box and enables swatches 0
        // to 2.
        options->scrollBar(3)->setValue(-colors);
        EXPECT_EQ(options->valueBox(3)->text(), QString::number(colors));
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(options->deckSwatch(k)->isEnabled(), k < colors) << colors << " " << k;
            EXPECT_EQ(options->deckCaption(k)->isEnabled(), k < colors) << colors << " " << k;
        }
    }
    // Swatch 9 was disabled at counts 2 and 3 and still has its default colour at 10.
    EXPECT_EQ(options->deckColor(9), 16576);
    // A disabled swatch takes no click.
    options->scrollBar(3)->setValue(-2);
    options->clickDeckSwatch(5);
    EXPECT_FALSE(options->colorDialog());
}

TEST_F(OptionsWindow, ResetThenTheCloseBoxChangesNothing)
{
    writeFile("Parms.dat", " 20 \r\n 25 \r\n 7 \r\n 3 \r\n");
    action("mnuNew")->trigger();
    // The game started from the file is kept for comparison, as Reset may change the boxes but not
    // the running game.
    const GameParameters before = board().built();
    ui::OptionsDialog* options = openOptions();
    options->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(values(options), (QStringList{"12", "12", "5", "6"}));
    options->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(board().built(), before);
    EXPECT_EQ(fileText("Parms.dat"), " 20 \r\n 25 \r\n 7 \r\n 3 \r\n");
}

TEST_F(OptionsWindow, ClosingTheMainWindowCancelsTheDialogAndItsColourDialog)
{
    ui::OptionsDialog* options = openOptions();
    options->scrollBar(0)->setValue(-30);
    options->clickDeckSwatch(0);
    // A QPointer turns null when its object is destroyed, so the check after the close shows that
    // the dialog is gone; a plain pointer would dangle.
    QPointer<ui::ColorDialog> colors = options->colorDialog();
    ASSERT_TRUE(colors);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(colors);
    // The first line is 0, neither the 30 just set on the bar nor the default 12: no game was
    // started, and the cancelled edit is not saved.
    EXPECT_EQ(fileText("Parms.dat")->substr(0, 5), " 0 \r\n");
}

TEST_F(OptionsWindow, AWriteThatFailsIsToldAndTheGameStillStarts)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Parms.dat"))); // no file can take its place
    ui::OptionsDialog* options = openOptions();
    options->scrollBar(0)->setValue(-15);
    clickOk(options, "Command2");
    // An ASSERT, since the next line reads the first entry and the list must not be empty.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("critical"));
    // 15 comes from the bar, so the game takes its settings from the dialog and does not depend on
    // the file being written.
    EXPECT_EQ(board().built().Rows, 15);
}

TEST_F(OptionsWindow, TheRingPicksTheColourUnderThePointer)
{
    ui::OptionsDialog* options = openOptions();
    options->clickDeckSwatch(2);
    ui::ColorDialog* colors = options->colorDialog();
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->windowTitle(), QStringLiteral("Color Dialog Box"));
    // The swatch being edited loses its border while the colour dialog is open.
    EXPECT_FALSE(options->deckSwatch(2)->hasBorder());

    colors->ringMouse(1, 1995, 1200, true, false);
    EXPECT_EQ(colors->chosenColor(), SystemButtonFace); // blank while the button is down
    EXPECT_EQ(colors->liveColor(), 255);
    colors->ringMouse(1, 1995, 1200, false, true);
    EXPECT_EQ(colors->chosenColor(), 255);
    EXPECT_EQ(readouts(colors), (std::array<int, 3>{255, 0, 0}));
    // The markers take the complement of the picked colour to stand out on it: 255 - 255 = 0 for
    // red, 255 - 0 = 255 for green and blue.
    EXPECT_EQ(colors->markerColor(), ColorOf({0, 255, 255}));
    EXPECT_TRUE(colors->markersVisible());
    EXPECT_EQ(colors->markerPlaces()[0].top, 1245);

    // The same with the mouse on the surface.
    colors->clickPalette(0);
    // The same point as above at 15 units to the pixel: 133 * 15 = 1995 and 80 * 15 = 1200.
    QTest::mousePress(colors, Qt::LeftButton, {}, QPoint(133, 80));
    QTest::mouseRelease(colors, Qt::LeftButton, {}, QPoint(133, 80));
    EXPECT_EQ(colors->chosenColor(), 255);

    // Beside the ring only the flag is set; another button does nothing.
    colors->ringMouse(1, 1245 + 374.9, 1200, false, true);
    colors->ringMouse(2, 1245 + 600, 1200, false, true);
    EXPECT_EQ(colors->chosenColor(), 255);

    // After a ring pick an arrow moves the readout but not the chosen colour.
    colors->rgbBar(1)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(readouts(colors), (std::array<int, 3>{255, 1, 0}));
    EXPECT_EQ(colors->chosenColor(), 255);
    EXPECT_FALSE(colors->markersVisible());
}

TEST_F(OptionsWindow, ThePaletteAndTheBarsSetTheChosenColour)
{
    ui::OptionsDialog* options = openOptions();
    options->clickChipSwatch(0);
    ui::ColorDialog* colors = options->colorDialog();
    colors->clickPalette(17);
    EXPECT_EQ(colors->chosenColor(), 255);
    EXPECT_EQ(readouts(colors), (std::array<int, 3>{255, 0, 0}));
    EXPECT_FALSE(colors->markersVisible());
    EXPECT_EQ(colors->liveColor(), SystemButtonFace);

    // With the mouse: the clicks on the swatch and on a readout are theirs, not the ring's.
    QTest::mouseClick(colors->paletteSwatch(20), Qt::LeftButton); // (0, 255, 0)
    // Qt passes a mouse event that a child ignores on to its parent. If the readout did so, the
    // dialog would treat the click as one on the ring and the green just picked could be lost.
    QTest::mouseClick(colors->readout(1), Qt::LeftButton);
    EXPECT_EQ(colors->chosenColor(), ColorOf({0, 255, 0}));
    // After a palette pick the bars do move the chosen colour, unlike after a ring pick: red goes
    // from 0 to 1 in both the readout and the choice.
    colors->rgbBar(0)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(colors->chosenColor(), ColorOf({1, 255, 0}));

    // OK without a target keeps the dialog open.
    EditTargets none;
    // The targets are declared first and so outlive the dialog that was given them.
    ui::ColorDialog loose(none, nullptr);
    loose.show();
    clickOk(&loose, "Command3(0)");
    EXPECT_TRUE(loose.isVisible());
}

TEST_F(OptionsWindow, AColourEditedInTheColourDialogReachesTheBoardAndTheFile)
{
    ui::OptionsDialog* options = openOptions();
    options->clickDeckSwatch(0);
    ui::ColorDialog* colors = options->colorDialog();
    colors->clickPalette(22);
    // Pure blue: 255 * 65536 = 16711680, blue being the third byte.
    EXPECT_EQ(colors->chosenColor(), 16711680);
    clickOk(colors, "Command3(0)");
    EXPECT_FALSE(options->colorDialog());
    // The first OK changes only the options dialog; the window's colours and the file follow with
    // the second.
    EXPECT_EQ(options->deckColor(0), 16711680);
    EXPECT_TRUE(options->deckSwatch(0)->hasBorder());
    EXPECT_TRUE(options->isVisible());

    options->scrollBar(3)->setValue(-2);
    clickOk(options, "Command2");
    EXPECT_EQ(window->colors()[1], 16711680);
    EXPECT_TRUE(
        fileText("Parms.dat")->starts_with(" 12 \r\n 12 \r\n 5 \r\n 2 \r\n-2147483633 \r\n 16711680 \r\n"));
    // Every cell of colour 1 is drawn in the new blue.
    for (int i = 0; i < board().cellCount(); ++i) {
        if (board().BoardBytes[static_cast<std::size_t>(i)] == 1) {
            EXPECT_EQ(window->boardView()->square(i)->brush().color(), QColor(0, 0, 255)) << i;
        }
    }

    // The next run's Options shows it again.
    startWindow();
    EXPECT_EQ(openOptions()->deckColor(0), 16711680);
}

} // namespace
} // namespace chipchain::test
