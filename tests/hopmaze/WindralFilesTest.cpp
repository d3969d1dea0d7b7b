#include "BoardFixture.h"
#include "WindowFixture.h"
#include "hopmaze/model/GameFile.h"
#include "hopmaze/ui/SelectIdPanel.h"
#include "hopmaze/ui/TypeIdPanel.h"
#include "shell/model/Text.h"
#include "shell/ui/EditListPanel.h"
#include "shell/ui/Files.h"
#include "shell/ui/GameOverPanel.h"
#include "support/FileBytes.h"
#include "support/IdentifierInSight.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <sys/stat.h>

namespace hopmaze::test {
namespace {

class WindralFiles : public WindralWindowTest {
protected:
    QString gamePath(const QString& name) const { return window->gamesFolder() + name + ".wdg"; }
    std::optional<std::string> gameFile(const QString& name) const
    {
        return test_support::FileBytes(gamePath(name));
    }
    void writeGame(const QString& name, const std::string& bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(window->gamesFolder()));
        ASSERT_TRUE(shell::ui::WriteFileAtomically(gamePath(name), bytes));
    }
    void saveAs(const QString& name)
    {
        action("mnuSave(1)")->trigger();
        ui::TypeIdPanel* panel = window->typeIdPanel();
        ASSERT_TRUE(panel->isVisible());
        panel->txtBox8()->setText(name);
        QTest::mouseClick(panel->cmd2(0), Qt::LeftButton);
    }
    void open(const QString& name)
    {
        action("mnuOpen")->trigger();
        ui::SelectIdPanel* panel = window->selectIdPanel();
        ASSERT_TRUE(panel->isVisible());
        // OK waits for a name chosen from the list; a name typed over it counts after that.
        const int row = std::max(0, panel->cmb1()->findText(name));
        panel->cmb1()->setCurrentIndex(row);
        emit panel->cmb1()->activated(row);
        panel->cmb1()->setEditText(name);
        QTest::mouseClick(panel->cmd3(0), Qt::LeftButton);
    }
    // Edit Game List: choose the game, then Rename (0) or Delete (1), type, OK.
    void edit(const QString& name, int action, const QString& typed = {})
    {
        this->action("mnuEdit")->trigger();
        shell::ui::EditListPanel* panel = window->editListPanel();
        const int row = panel->list()->findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        emit panel->list()->activated(row);
        QTest::mouseClick(panel->button(action), Qt::LeftButton);
        if (!typed.isNull())
            panel->nameBox()->setText(typed);
        QTest::mouseClick(panel->button(2), Qt::LeftButton);
    }
    QStringList criticals() const
    {
        QStringList texts;
        for (const auto& asked : dialogs.asked)
            texts << asked.title + " | " + asked.text;
        return texts;
    }
    QScrollBar* slider() const { return window->statusStrip()->hScroll1(); }
};

TEST_F(WindralFiles, SaveIsGreyedUntilTheFirstBoard)
{
    EXPECT_FALSE(action("mnuSave(0)")->isEnabled());
    EXPECT_FALSE(action("mnuSave(1)")->isEnabled());
    action("mnuNew")->trigger();
    EXPECT_TRUE(action("mnuSave(0)")->isEnabled());
}

TEST_F(WindralFiles, AFailedWriteIsReported)
{
    // "Games" is a file here, so no game can be written into it.
    ASSERT_TRUE(shell::ui::WriteFileAtomically(folder.filePath("Games"), "in the way"));
    action("mnuNew")->trigger();
    action("mnuSave(0)")->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("critical"));
    EXPECT_TRUE(dialogs.asked[0].text.startsWith(QStringLiteral("The game could not be written to ")));
    EXPECT_EQ(test_support::FileBytes(folder.filePath("Games")), std::string("in the way"));
}

TEST_F(WindralFiles, SaveWritesTheBuiltBoardAndOpenRebuildsIt)
{
    action("mnuNew")->trigger();
    const int start = game().CurrentPiece;
    // Cell by piece, copied before the second New replaces the board, so that the opened layout
    // can be compared with the saved one.
    const std::vector<int> layout = game().board.PieceCell;
    // A size choice after the build: Save still writes the board's own size.
    action("mr(0)")->trigger();
    action("mnuSave(0)")->trigger();
    const QString id = QString::fromLatin1(game().GameId);
    const auto bytes = gameFile(id);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, FormatGameFile(game().CurrentGame()));
    // The file holds the 12 the board was built with, not the 7 just ticked.
    EXPECT_EQ(shell::SplitLines(*bytes)[1], " 12 ");

    // This New does use the ticked 7 rows, so opening has to replace a board of a different size
    // and cannot pass by leaving things as they were.
    action("mnuNew")->trigger();
    ASSERT_EQ(game().board.rows, 7);
    open(id);
    EXPECT_TRUE(dialogs.asked.empty()) << criticals().join('\n').toStdString();
    EXPECT_EQ(game().board.rows, 12);
    EXPECT_EQ(game().board.PieceCell, layout);
    EXPECT_EQ(game().CurrentPiece, start);
    EXPECT_TRUE(action("mnuRep")->isEnabled());
    EXPECT_TRUE(slider()->isEnabled());
    // The game was saved before any hop, so the replay has no steps, yet its controls are enabled.
    EXPECT_EQ(window->statusStrip()->text1()->text(), QStringLiteral("0 of 0"));
    // Opening a game keeps the size menus' ticks.
    EXPECT_TRUE(action("mr(0)")->isChecked());
}

TEST_F(WindralFiles, ReplayWithTheSliderToTheEndShowsTheWin)
{
    writeGame("won", FormatGameFile(WonSevenBySeven()));
    action("mnuNew")->trigger();
    open("won");
    ASSERT_EQ(game().GameId, "won");
    EXPECT_EQ(action("mnuID")->text(), QStringLiteral("Game ID = won"));
    EXPECT_EQ(slider()->maximum(), 3);
    // Three single steps rather than one jump: replay makes each hop from the current piece, and a
    // skipped position can be out of reach.
    for (int step = 1; step <= 3; ++step)
        slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window->statusStrip()->text1()->text(), QStringLiteral("3 of 3"));
    EXPECT_EQ(status(5)->text(), QStringLiteral("3"));
    EXPECT_TRUE(frame()->gameOverPanel()->isVisible());
    // A win reached by replay does not end the replay, so the slider can still be used.
    EXPECT_TRUE(slider()->isEnabled());

    // Repeat This Game starts it again; a player's own click then ends the replay.
    action("mnuRep")->trigger();
    EXPECT_EQ(status(5)->text(), QStringLiteral("0"));
    EXPECT_EQ(slider()->value(), 0);
    clickLabel(45);
    EXPECT_EQ(status(5)->text(), QStringLiteral("1"));
    EXPECT_FALSE(slider()->isEnabled());
    EXPECT_FALSE(window->statusStrip()->text1()->isEnabled());
}

// Save As takes 16 characters; the window of 7 columns has no room for them beside the menus.
TEST_F(WindralFiles, ALongIdentifierStaysInSightOnTheNarrowestBoard)
{
    action("mnuNew")->trigger();
    for (const char* id : {"Abcdefghi", "Abcdefghijklmnop"}) {
        writeGame(id, FormatGameFile(WonSevenBySeven(id)));
        open(id);
        ASSERT_EQ(game().board.columns, 7);
        EXPECT_EQ(action("mnuID")->text(), QStringLiteral("Game ID = ") + QLatin1String(id));
        EXPECT_TRUE(test_support::IdentifierInSight(window->menuBar(), action("mnuID"))) << id;
    }
}

TEST_F(WindralFiles, AChangedCheckValueIsRefusedAndTheGameGoesOn)
{
    // Only the sixth line is replaced. Splitting drops the line ends, so each line gets its CR LF
    // back before the file is written.
    std::vector<std::string> lines = shell::SplitLines(FormatGameFile(WonSevenBySeven()));
    lines[5] = " 1 ";
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    writeGame("changed", bytes);
    action("mnuNew")->trigger();
    const shell::GameId id = game().GameId;
    const std::vector<int> layout = game().board.PieceCell;
    open("changed");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("critical"));
    // The title shows "won", the ID stored inside the file, although the file is named "changed".
    // The two refusals further down have no stored ID to show and use the typed name.
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Game ID = won:   Data Cancelled!"));
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("The initial data of this sample are changed without the sanction! "));
    // Refusal comes before anything is replaced: the ID, the layout and the disabled Repeat are as
    // they were before the attempt.
    EXPECT_EQ(game().GameId, id);
    EXPECT_EQ(game().board.PieceCell, layout);
    EXPECT_FALSE(action("mnuRep")->isEnabled());

    // A typed name without a file, and one that would leave the folder, are refused by name.
    open("nothing here");
    open("../x");
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(dialogs.asked[1].title, QStringLiteral("Game ID = nothing here:   Data Cancelled!"));
    EXPECT_EQ(dialogs.asked[2].title, QStringLiteral("Game ID = ../x:   Data Cancelled!"));
}

// A file larger than any game, a first line longer than an identifier and a FIFO are refused by
// the name they were opened by, at once, and the game in play stays.
TEST_F(WindralFiles, FilesThatCannotBeGamesAreRefusedByName)
{
    writeGame("long", FormatGameFile(WonSevenBySeven(std::string(10000, 'x').c_str())));
    {
        QFile big(gamePath("big"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(static_cast<qint64>(MaxGameFileBytes) + 1));
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(gamePath("fifo")).constData(), 0600), 0);
    action("mnuNew")->trigger();
    const shell::GameId id = game().GameId;
    for (const QString& name : {QStringLiteral("long"), QStringLiteral("big"), QStringLiteral("fifo")}) {
        dialogs.asked.clear();
        open(name);
        ASSERT_EQ(dialogs.asked.size(), 1u) << name.toStdString();
        EXPECT_EQ(dialogs.asked[0].title, "Game ID = " + name + ":   Data Cancelled!");
        EXPECT_EQ(game().GameId, id);
    }
}

// On 16 columns 2047 hops open and 2048 are refused with the changed-data message; the game in
// play goes on. Save refuses what Open would.
TEST_F(WindralFiles, HopsBeyondSixteenBitsOnTheColumnsAreRefused)
{
    for (const int hops : {2047, 2048}) {
        SavedGame saved;
        saved.id = "long";
        saved.rows = 7;
        saved.columns = 16;
        saved.startColumn = 3;
        saved.pieceCell = CraftedLayout(7, 16);
        saved.moves.assign(static_cast<std::size_t>(hops) + 1, 50);
        saved.moves[0] = 0;
        writeGame(QStringLiteral("long%1").arg(hops), FormatGameFile(saved));
    }
    action("mnuNew")->trigger();
    const std::vector<int> layout = game().board.PieceCell;
    open(QStringLiteral("long2048"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Game ID = long:   Data Cancelled!"));
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("The initial data of this sample are changed without the sanction! "));
    EXPECT_EQ(game().board.PieceCell, layout);
    EXPECT_FALSE(action("mnuRep")->isEnabled());

    open(QStringLiteral("long2047"));
    EXPECT_EQ(dialogs.asked.size(), 1u) << criticals().join('\n').toStdString();
    EXPECT_EQ(game().board.columns, 16);
    EXPECT_EQ(slider()->maximum(), 2047);

    // One hop more than a file can hold: Save says so and writes nothing.
    game().MovesPlayed.assign(2049, 50);
    game().MoveCount = 2048;
    QFile::remove(gamePath(QStringLiteral("long")));
    action("mnuSave(0)")->trigger();
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_TRUE(dialogs.asked[1].text.contains(QStringLiteral("2048 hops on 16 columns")))
        << dialogs.asked[1].text.toStdString();
    EXPECT_FALSE(QFile::exists(gamePath(QStringLiteral("long"))));
}

// A panel that closes gives the keyboard back to the board, not to the read-only replay box.
TEST_F(WindralFiles, TheBoardHasTheKeyboardAfterAPanelCloses)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    writeGame("won", FormatGameFile(WonSevenBySeven()));
    action("mnuNew")->trigger();
    open("won");
    QLineEdit* text1 = window->statusStrip()->text1();
    ASSERT_TRUE(text1->isEnabled());
    const auto expectBoard = [&](const char* closed) {
        EXPECT_EQ(QApplication::focusWidget(), frame()) << closed;
        EXPECT_FALSE(text1->hasSelectedText()) << closed;
    };
    const struct {
        const char* name;
        const char* command;
        const char* button;
    } panels[] = {
        {"Type Game ID, Cancel", "mnuSave(1)", "cmd2(1)"},
        {"Type Game ID, OK", "mnuSave(1)", "cmd2(0)"},
        {"Select Game ID, Cancel", "mnuOpen", "cmd3(1)"},
        {"Edit Game List, Cancel", "mnuEdit", "cmd5(3)"},
    };
    for (const auto& panel : panels) {
        action(panel.command)->trigger();
        auto* button = window->findChild<QPushButton*>(QLatin1String(panel.button));
        ASSERT_TRUE(button && button->isVisible()) << panel.name;
        QTest::mouseClick(button, Qt::LeftButton);
        expectBoard(panel.name);
    }
    for (int step = 1; step <= 3; ++step)
        slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_TRUE(frame()->gameOverPanel()->isVisible());
    QTest::mouseClick(frame()->gameOverPanel()->okButton(), Qt::LeftButton);
    expectBoard("Game Over, OK");
    // Opening the game again: the Select Game ID panel closes with OK.
    open("won");
    expectBoard("Select Game ID, OK");
    EXPECT_TRUE(dialogs.asked.empty()) << criticals().join('\n').toStdString();
}

TEST_F(WindralFiles, SaveAsRefusesNamesThatLeaveTheFolder)
{
    action("mnuNew")->trigger();
    for (const char* name : {"../x", "a/b", "a,b", ".."})
        saveAs(QString::fromLatin1(name));
    ASSERT_EQ(dialogs.asked.size(), 4u);
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("This Game ID can't name a game file: ../x"));
    // The games folder lies directly in the temporary folder, so "../x" would have ended up here,
    // one level above it.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.wdg")));
    // Hidden files are listed too, because on Unix a name that starts with a dot, such as ".wdg",
    // is left out otherwise. A folder that was never made also gives an empty list.
    EXPECT_TRUE(QDir(window->gamesFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A file name's leading blanks do not show in the list.
    writeGame("  spaced", "s");
    action("mnuOpen")->trigger();
    EXPECT_EQ(window->selectIdPanel()->cmb1()->itemText(0), QStringLiteral("spaced"));
    QTest::mouseClick(window->selectIdPanel()->cmd3(1), Qt::LeftButton);
    // Removed so that the list checked below holds the empty name alone.
    QFile::remove(gamePath("  spaced"));

    // An empty name saves ".wdg", which the list shows as an empty name.
    saveAs(QString());
    EXPECT_TRUE(gameFile(QString()));
    EXPECT_EQ(game().GameId, "");
    action("mnuOpen")->trigger();
    EXPECT_EQ(window->selectIdPanel()->cmb1()->count(), 1);
    EXPECT_EQ(window->selectIdPanel()->cmb1()->itemText(0), QString());
    QTest::mouseClick(window->selectIdPanel()->cmd3(1), Qt::LeftButton);
}

TEST_F(WindralFiles, RenameKeepsTheGameAndRefusesWhatWouldLoseOne)
{
    writeGame("first", FormatGameFile(WonSevenBySeven()));
    writeGame("second", "second's own bytes");
    action("mnuNew")->trigger();

    edit("first", 0, "first");  // the same name
    edit("first", 0, "");       // no name
    edit("first", 0, "second"); // another game's name
    edit("first", 0, "a/b");    // outside the folder
    EXPECT_TRUE(gameFile("first"));
    EXPECT_EQ(gameFile("second"), std::string("second's own bytes"));
    // All four attempts leave both files in place, but only two of them put up a dialog.
    ASSERT_EQ(dialogs.asked.size(), 2u);

    edit("first", 0, "third");
    EXPECT_FALSE(gameFile("first"));
    // Renaming moves the file and also rewrites the ID inside it, which is why the bytes are
    // compared with a renamed copy and not with the original. Opening takes the ID from the
    // contents, so a plain file move would still show the old one.
    EXPECT_EQ(gameFile("third"), RenamedGameFile(FormatGameFile(WonSevenBySeven()), "third"));
    open("third");
    EXPECT_EQ(game().GameId, "third");
}

TEST_F(WindralFiles, DeleteAsksThenRemovesTheChosenGame)
{
    writeGame("keep", "k");
    writeGame("gone", "g");
    action("mnuNew")->trigger();

    // Delete, then Cancel: the file stays.
    action("mnuEdit")->trigger();
    shell::ui::EditListPanel* panel = window->editListPanel();
    emit panel->list()->activated(panel->list()->findText("keep"));
    QTest::mouseClick(panel->button(1), Qt::LeftButton);
    EXPECT_TRUE(panel->label(1)->isVisible());
    EXPECT_TRUE(panel->questionMark()->isVisible());
    EXPECT_FALSE(panel->label(0)->isVisible());
    QTest::mouseClick(panel->button(3), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(gameFile("keep"));

    // Delete with the name box edited: the chosen game goes all the same.
    edit("gone", 1, "keep");
    EXPECT_FALSE(gameFile("gone"));
    EXPECT_TRUE(gameFile("keep"));
}

// The delete question wraps to three lines in the stand-in font: its label grows to show them
// all, above the buttons.
TEST_F(WindralFiles, TheEditPanelsLabelsShowTheirWholeCaptions)
{
    shell::ui::EditListPanel* panel = window->editListPanel();
    EXPECT_EQ(panel->label(1)->text(), QStringLiteral("   Do You really want delete game game"));
    for (QLabel* label : {panel->label(0), panel->label(1), panel->questionMark()}) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << label->objectName().toStdString();
        EXPECT_LE(label->geometry().bottom(), panel->button(0)->y()) << label->objectName().toStdString();
    }
}

TEST_F(WindralFiles, AWaitingPanelComesToTheFrontAndClosingEndsItAsCancel)
{
    action("mnuNew")->trigger();
    action("mnuSave(1)")->trigger();
    action("mnuSave(1)")->trigger();
    // SaveWait is 1 while the panel waits for an answer and -1 once it has been cancelled. The
    // second trigger finds the panel waiting and does not begin another round.
    EXPECT_EQ(window->typeIdPanel()->SaveWait, 1);
    // Menus stay usable while it waits.
    action("mnuNew")->trigger();
    EXPECT_EQ(window->typeIdPanel()->SaveWait, 1);
    window->close();
    EXPECT_EQ(window->typeIdPanel()->SaveWait, -1);
    // The folder is made on the first write, so its absence shows that closing saved nothing.
    EXPECT_FALSE(QDir(window->gamesFolder()).exists());
}

} // namespace
} // namespace hopmaze::test
