/*
 * Drives the saved-game chooser through its real widgets: a temporary program folder is filled
 * with files, load() opens the window with the list, and mouse clicks or closing windows end the
 * wait. The result is read from the answered signal, which the fixture records, and from
 * chooserCode(). The window exists from load() until the answer and is gone afterwards, so widgets
 * have to be looked up in between. Variants differ in folder, file extension and button places.
 */
#include "shell/ui/SavedGameChooser.h"

#include "shell/ui/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using shell::ui::ChooserCode;
using shell::ui::ChooserVariant;
using shell::ui::SavedGameChooser;

namespace {

// A main window at a known place, a program folder with saved games, and the chooser.
struct ChooserFixture {
    // With the default files a variant that lists .gam shows two games; old.skr is there to be
    // left out.
    explicit ChooserFixture(const ChooserVariant& variant,
                            QStringList files = {"zz.gam", "ab12CD.gam", "old.skr"})
        : main(std::make_unique<QWidget>())
    {
        main->setGeometry(300, 200, 510, 548);
        main->show();
        appDir = dir.path() + QLatin1Char('/');
        QDir(appDir).mkdir(variant.folder);
        for (const QString& name : files) {
            // The name is appended directly, so folderIn has to end in a separator. The file is
            // closed when it goes out of scope at the end of the round.
            QFile file(variant.folderIn(appDir) + name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        chooser = new SavedGameChooser(variant, appDir, main.get());
        // The handler keeps this pointer, so the fixture has to stay where it was built.
        QObject::connect(chooser, &SavedGameChooser::answered, [this](ChooserCode code, const QString& name) {
            answers.push_back({code, name});
        });
    }

    // Looked up anew on each call, because a later load() brings a new list. Call it, and
    // button(), only while the window is open: window() is null once an answer is given.
    QListWidget* list() const { return chooser->window()->findChild<QListWidget*>(QStringLiteral("List1")); }
    QPushButton* button(int i) const
    {
        // Index 0 is OK and index 1 is Cancel, in both variants, whatever side they are on.
        return chooser->window()->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(i));
    }
    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out.append(list()->item(i)->text());
        return out;
    }
    void clickLine(int row) const
    {
        QListWidget* l = list();
        // The click goes to the viewport, since that is the widget that receives an item view's
        // mouse events and visualItemRect is in its coordinates. The row has to exist.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }

    // Declared before main so that it is destroyed after it: an answer sent while the main window
    // is torn down still finds a live vector.
    std::vector<std::pair<ChooserCode, QString>> answers;
    QTemporaryDir dir;
    QString appDir;
    std::unique_ptr<QWidget> main;
    // Not deleted by the fixture; it was given main at construction.
    SavedGameChooser* chooser;
};

TEST(SavedGameChooser, ListsTheGamesAndHandsBackTheLineChosen)
{
    ChooserFixture f(ChooserVariant::lattrix());
    ASSERT_TRUE(f.chooser->load());
    EXPECT_EQ(f.chooser->chooserCode(), ChooserCode::Waiting);
    // The extension is cut off, the .skr file is missing and the names are in order, not in the
    // order the files were created.
    EXPECT_EQ(f.lines(), (QStringList{"ab12CD", "zz"}));
    EXPECT_FALSE(f.button(0)->isEnabled());
    EXPECT_TRUE(f.button(1)->isEnabled());

    f.clickLine(1);
    EXPECT_TRUE(f.button(0)->isEnabled());
    // Choosing a line only enables OK; it does not answer yet.
    EXPECT_TRUE(f.answers.empty());
    QTest::mouseClick(f.button(0), Qt::LeftButton);

    ASSERT_EQ(f.answers.size(), 1u);
    EXPECT_EQ(f.answers[0], std::make_pair(ChooserCode::Ok, QStringLiteral("zz")));
    EXPECT_EQ(f.chooser->chooserCode(), ChooserCode::Ok);
    EXPECT_EQ(f.chooser->window(), nullptr);
}

TEST(SavedGameChooser, TheWindowAsLaidOut)
{
    ChooserFixture f(ChooserVariant::lattrix());
    f.chooser->load();
    QWidget* w = f.chooser->window();
    EXPECT_EQ(w->objectName(), "frmDriveDirFile");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    // The mask removes hints such as the frameless one, leaving just the window type to compare.
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool); // kept out of the task bar
    EXPECT_EQ(w->size(), QSize(134, 152));
    // Outer frames are compared, because the main window may have a border that the frameless
    // chooser lacks.
    EXPECT_EQ(w->frameGeometry().left(), f.main->frameGeometry().left());

    auto* frame = w->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    EXPECT_EQ(frame->title(), " List of Games");
    EXPECT_EQ(frame->geometry(), shell::ui::TwipRect(30, 90, 1905, 2055));
    EXPECT_EQ(f.list()->geometry(), shell::ui::TwipRect(90, 210, 1725, 1260));
    EXPECT_EQ(f.button(0)->text(), "OK");
    EXPECT_EQ(f.button(0)->geometry(), shell::ui::TwipRect(60, 1560, 885, 375));
    EXPECT_EQ(f.button(1)->text(), "Cancel");
    EXPECT_EQ(f.button(1)->geometry(), shell::ui::TwipRect(960, 1560, 855, 375));
}

TEST(SavedGameChooser, SekkorListsItsOwnFolderWithItsButtonPlaces)
{
    ChooserFixture f(ChooserVariant::sekkor(), {"b.skr", "a.skr", "x.gam"});
    QDir(f.appDir).mkdir(QStringLiteral("GamesQ"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(f.appDir + QStringLiteral("GamesQ/c.gam")).open(QIODevice::WriteOnly);
    f.chooser->load();
    // Neither x.gam, with the other extension, nor c.gam, in the second folder, is listed.
    EXPECT_EQ(f.lines(), (QStringList{"a", "b"}));
    // The sides are swapped against the other variant: OK is on the right at 990, Cancel on the
    // left at 90.
    EXPECT_EQ(f.button(0)->geometry(), shell::ui::TwipRect(990, 1590, 855, 375));
    EXPECT_EQ(f.button(1)->geometry(), shell::ui::TwipRect(90, 1590, 885, 375));
    f.clickLine(0);
    QTest::mouseClick(f.button(0), Qt::LeftButton);
    ASSERT_EQ(f.answers.size(), 1u);
    EXPECT_EQ(f.answers[0], std::make_pair(ChooserCode::Ok, QStringLiteral("a")));
}

TEST(SavedGameChooser, TheExtensionAloneListsAsAnEmptyLine)
{
    // Cutting the extension leaves nothing of this name. Where a leading dot marks a file as
    // hidden, the listing has to include it all the same.
    ChooserFixture f(ChooserVariant::lattrix(), {".gam"});
    f.chooser->load();
    ASSERT_EQ(f.lines(), QStringList{""});
    f.clickLine(0);
    QTest::mouseClick(f.button(0), Qt::LeftButton);
    ASSERT_EQ(f.answers.size(), 1u);
    // OK can carry an empty name, so a caller has to tell it from Cancel by the code and not by
    // the name.
    EXPECT_EQ(f.answers[0], std::make_pair(ChooserCode::Ok, QString()));
}

// Every way but OK ends the wait as Cancel, with no name.
TEST(SavedGameChooser, CancelTheSystemClosingItAndTheMainWindowClosingAllCancel)
{
    const std::vector<std::pair<const char*, std::function<void(ChooserFixture&)>>> ways{
        {"Cancel", [](ChooserFixture& f) { QTest::mouseClick(f.button(1), Qt::LeftButton); }},
        {"chooser closed", [](ChooserFixture& f) { f.chooser->window()->close(); }},
        {"main window closed",
         [](ChooserFixture& f) {
             f.main->close();
             // Runs pending events first, so an answer that arrives through the event loop is
             // counted too.
             QCoreApplication::processEvents();
         }},
    };
    for (const auto& [name, act] : ways) {
        ChooserFixture f(ChooserVariant::lattrix());
        f.chooser->load();
        // A line is chosen beforehand to show that its name is not handed back on Cancel.
        f.clickLine(0);
        act(f);
        // Exactly one answer: closing the window must not add a second one.
        ASSERT_EQ(f.answers.size(), 1u) << name;
        EXPECT_EQ(f.answers[0], std::make_pair(ChooserCode::Cancel, QString())) << name;
        EXPECT_EQ(f.chooser->chooserCode(), ChooserCode::Cancel) << name;
        EXPECT_EQ(f.chooser->window(), nullptr) << name;
    }
}

TEST(SavedGameChooser, ALoadWhileWaitingOnlyBringsItToTheFront)
{
    ChooserFixture f(ChooserVariant::lattrix());
    ASSERT_TRUE(f.chooser->load());
    QWidget* first = f.chooser->window();
    // Selected before the second load(), so a refilled list would show up as a disabled OK.
    f.clickLine(0);
    EXPECT_FALSE(f.chooser->load());
    EXPECT_EQ(f.chooser->window(), first);
    EXPECT_TRUE(f.button(0)->isEnabled()); // the selection stands
    EXPECT_TRUE(f.answers.empty());

    // Once answered, the next load fills a fresh list from the folder.
    QTest::mouseClick(f.button(1), Qt::LeftButton);
    QFile(f.chooser->variant().folderIn(f.appDir) + QStringLiteral("new.gam")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(f.chooser->load());
    EXPECT_EQ(f.lines(), (QStringList{"ab12CD", "new", "zz"}));
    EXPECT_FALSE(f.button(0)->isEnabled());
}

TEST(SavedGameChooser, AMissingFolderGivesAnEmptyListThatOnlyCancelEnds)
{
    ChooserFixture f(ChooserVariant::lattrix());
    // Removed after the chooser was built but before load(), which is where the folder is read.
    // The window still opens.
    QDir(f.chooser->variant().folderIn(f.appDir)).removeRecursively();
    f.chooser->load();
    EXPECT_EQ(f.list()->count(), 0);
    // There is no row to hand to clickLine, so the click lands on the bare viewport and must
    // select nothing.
    QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(f.button(0)->isEnabled());
    QTest::mouseClick(f.button(1), Qt::LeftButton);
    ASSERT_EQ(f.answers.size(), 1u);
    EXPECT_EQ(f.answers[0].first, ChooserCode::Cancel);
}

} // namespace
