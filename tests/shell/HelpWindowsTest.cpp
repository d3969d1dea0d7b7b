/*
 * Opens the rules viewer and the About box over a throwaway main window and checks their content,
 * their place and what closing one does to the other. Desk builds the surroundings a program
 * expects: a document area with a game form for the card games, a single window for the puzzles. A
 * test writes the rules into Desk's temporary folder before opening the viewer, since an open
 * viewer does not read the file again. The accessors of HelpWindows turn null once a window is
 * closed, so the tests ask them again after each close.
 */
#include "shell/ui/HelpWindows.h"

#include "shell/model/AboutBoxSettings.h"
#include "shell/model/RulesText.h"
#include "shell/model/RulesViewerSettings.h"
#include "shell/ui/RulesViewer.h"
#include "shell/ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using shell::Program;
using shell::ui::HelpWindows;
using shell::ui::Px;
using shell::ui::RulesViewer;

namespace {

// Decides between child windows in a document area and windows that stand alone, both in Desk and
// in the expectations.
bool IsCardGame(Program program)
{
    return program == Program::Pellow || program == Program::PellowOne || program == Program::Murrel;
}

// A main window as the programs have it: the card games with a document area holding the play
// form, the puzzles as one window that is itself the game window.
struct Desk {
    explicit Desk(Program program)
        : program(program)
    {
        main = std::make_unique<QMainWindow>();
        main->resize(1000, 700);
        // Away from the screen's corner, so that a place counted from the main window differs from
        // one counted from the screen.
        main->move(120, 80);
        if (IsCardGame(program)) {
            mdi = new QMdiArea;
            // The main window takes ownership of the document area, and the area that of the child
            // windows added to it.
            main->setCentralWidget(mdi);
            game = new QWidget;
            game->setObjectName(QStringLiteral("frmPellow_Play"));
            // Wraps the form in a QMdiSubWindow, which becomes its parent; windowOf() relies on
            // that link.
            gameWindow = mdi->addSubWindow(game);
        } else {
            // The game form and the main window are one object here, while mdi and gameWindow stay
            // null.
            game = main.get();
        }
        main->show();
        help = std::make_unique<HelpWindows>(program, main.get(), mdi, game);
        // The rules are looked for in this test's own folder, so a Desk without writeRules() has
        // no rules file.
        help->setFolder(folder.path());
    }
    ~Desk()
    {
        // The helper goes first, because it was given pointers to the main window, the document
        // area and the game form, which end with main.
        help.reset();
        main.reset();
    }

    const shell::RulesViewerSettings& settings() const { return shell::RulesViewerSettingsFor(program); }

    // Opening for writing empties the file, so a second call replaces the rules. The file is
    // closed as the function returns, and the text is on disk before a viewer is opened.
    void writeRules(const std::string& bytes) const
    {
        QFile file(folder.filePath(QString::fromStdString(settings().fileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Null while no viewer is open, since qobject_cast passes a null pointer through.
    RulesViewer* viewer() const { return qobject_cast<RulesViewer*>(help->rulesViewer()); }
    // Needs an open viewer, as it searches beneath it. The result is null when the name or the
    // type does not match.
    template <typename T = QWidget> T* inViewer(const char* name) const
    {
        return viewer()->findChild<T*>(QString::fromLatin1(name));
    }
    // Needs an open About box for the same reason.
    template <typename T = QWidget> T* inAbout(const char* name) const
    {
        return help->aboutBox()->findChild<T*>(QString::fromLatin1(name));
    }
    // The window around a form: a child window in the document area, else the form itself.
    static QWidget* windowOf(QWidget* form)
    {
        // Gives null both for a form without a parent and for one whose parent is an ordinary
        // window, so a window that stands alone is returned as itself.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            return sub;
        return form;
    }
    // Closes the About box, so widgets fetched from it earlier must not be used afterwards.
    void pressOk() const { inAbout<QPushButton>("cmdOK")->click(); }

    Program program;
    QTemporaryDir folder;
    std::unique_ptr<QMainWindow> main;
    // This pointer and the two after it own nothing: the objects belong to main or, for a puzzle's
    // game, are main.
    QMdiArea* mdi = nullptr;
    QWidget* game = nullptr;
    QMdiSubWindow* gameWindow = nullptr;
    std::unique_ptr<HelpWindows> help;
};

const Program AllPrograms[] = {Program::Pellow,      Program::PellowOne, Program::Murrel, Program::Sorvane,
                               Program::FreeSorvane, Program::Lattrix,   Program::Sekkor, Program::Windral};

TEST(RulesViewerWindow, CardGameShowsTheFileAsAChildWindow)
{
    Desk desk(Program::Pellow);
    // The marks between &# and #& set the colour of the text that follows, so one line can hold
    // several runs.
    const std::string rules = "&#412100#&Tavrin rules\r\nRule one &#412100#&important &#010000#&end\r\n";
    desk.writeRules(rules);
    desk.help->openRules();

    RulesViewer* viewer = desk.viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->objectName(), "frmPellow_Help");
    auto* sub = qobject_cast<QMdiSubWindow*>(viewer->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(desk.mdi->subWindowList().contains(sub));
    EXPECT_EQ(desk.mdi->activeSubWindow(), sub);
    EXPECT_EQ(sub->windowTitle(), "Tavrin-Solitaire. Help: Game Rules.");
    // The expectation comes from the same PrintRules() with the same format. What is tested is
    // that the file's bytes and the program's format reach the viewer unchanged.
    EXPECT_EQ(viewer->lines(), shell::PrintRules(rules, desk.settings().format));
}

TEST(RulesViewerWindow, PuzzleViewerIsAFixedWindowOfItsOwn)
{
    Desk desk(Program::Sorvane);
    desk.writeRules("Alpha,Beta\r\n");
    desk.help->openRules();
    RulesViewer* viewer = desk.viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_FALSE(viewer->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(viewer->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal limits leave the window a single size, so it cannot be resized.
    EXPECT_EQ(viewer->minimumSize(), viewer->maximumSize());
    EXPECT_EQ(viewer->windowTitle(), "Orlixa. QV-Sorvane. Help: Game Rules.");
    // One line of the file prints as two, broken at the comma; the second part then starts with
    // four blanks and ends with one.
    ASSERT_EQ(viewer->lines().size(), 2u);
    EXPECT_EQ(viewer->lines()[1].runs.at(0).text, "    Beta ");
}

TEST(RulesViewerWindow, MissingFileShowsOneLineNamingIt)
{
    Desk desk(Program::Lattrix);
    // Opened without a rules file in the folder; the viewer must still come up.
    desk.help->openRules();
    ASSERT_NE(desk.viewer(), nullptr);
    EXPECT_EQ(desk.viewer()->lines(), std::vector<shell::PrintedLine>{
                                          shell::UnreadableRulesLine("RulesQ.txt", desk.settings().format)});
}

// The surface is fixed: of a rules text of many megabytes only the start is read and laid out, so
// the viewer opens at once; what is printed is that text's start.
TEST(RulesViewerWindow, HugeRulesTextShowsItsStartAtOnce)
{
    Desk desk(Program::Windral);
    std::string rules;
    // The loop stops only when the text is longer than the limit, so at least one byte lies beyond
    // what the viewer may read.
    for (int i = 0; rules.size() <= shell::MaxShownRulesBytes; ++i)
        rules += "line " + std::to_string(i) + "\r\n";
    desk.writeRules(rules);
    desk.help->openRules();
    RulesViewer* viewer = desk.viewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_FALSE(viewer->lines().empty());
    // The surface holds a set number of lines, and what would run past it is not kept.
    EXPECT_LE(viewer->lines().size(), viewer->lineCapacity());
    // The file's second line, counted from 0, shows that the text kept is the start and not the
    // end.
    EXPECT_EQ(viewer->lines().at(1).runs.at(0).text, "    line 1 ");
    viewer->grab(); // drawn, as the window shows it
    // The viewer has to be closed here, or the next openRules() would bring up the old text.
    desk.inViewer<QPushButton>("Command1")->click();

    // One line of 32 MB, never written to the disk: a run that long is cut where the surface ends.
    {
        QFile file(desk.folder.filePath("Rules.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing makes 33554432 zero bytes without writing them. There is no line break among
        // them, so they form one line.
        ASSERT_TRUE(file.resize(qint64(32) << 20));
    }
    desk.help->openRules();
    ASSERT_NE(desk.viewer(), nullptr);
    ASSERT_EQ(desk.viewer()->lines().size(), 1u);
    // Drawing is part of the test: a run of this length must be cut before it is painted.
    desk.viewer()->grab();
}

TEST(RulesViewerWindow, OpeningAgainBringsItUpWithoutRereading)
{
    Desk desk(Program::Pellow);
    desk.writeRules("first text\r\n");
    desk.help->openRules();
    RulesViewer* viewer = desk.viewer();
    // A copy, so that the later comparison is with the text as first loaded even if the viewer's
    // own lines change.
    const std::vector<shell::PrintedLine> first = viewer->lines();

    desk.help->openAbout();
    // The About box must have taken the front first; otherwise the later check that the viewer is
    // active again would prove nothing.
    ASSERT_NE(desk.mdi->activeSubWindow(), Desk::windowOf(viewer));
    desk.writeRules("second text\r\n");
    desk.help->openRules();
    // The same object as before, not a second viewer.
    EXPECT_EQ(desk.viewer(), viewer);
    EXPECT_EQ(viewer->lines(), first);
    EXPECT_EQ(desk.mdi->activeSubWindow(), Desk::windowOf(viewer));

    // A fresh load does read the file again.
    desk.inViewer<QPushButton>("Command1")->click();
    desk.help->openRules();
    ASSERT_NE(desk.viewer(), nullptr);
    // The viewer was closed in between, so this one is new and has read the replaced file.
    EXPECT_EQ(desk.viewer()->lines().at(0).runs.at(0).text, "second text ");
}

TEST(RulesViewerWindow, SurfaceDrawsEachRunInItsColour)
{
    Desk desk(Program::Pellow);
    // Loads the given rules, counts the clearly red pixels near the top of the surface and closes
    // the viewer again, so that the next call reads its own text.
    auto redPixels = [&](const std::string& rules) {
        desk.writeRules(rules);
        desk.help->openRules();
        const QImage image = desk.inViewer("Picture1")->grab().toImage();
        int count = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A true comparison adds one. The limits leave a margin around pure red, as
                // smoothed letter edges blend with the background.
                count += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        desk.inViewer<QPushButton>("Command1")->click();
        return count;
    };
    // The control: with no coloured run nothing else in that strip counts as red, so the pixels in
    // the next check come from the marked words.
    EXPECT_EQ(redPixels("plain black words\r\n"), 0);
    EXPECT_GT(redPixels("plain &#412100#&red words\r\n"), 20);
}

TEST(RulesViewerWindow, ScrollRunsFromTopToBottomOfTheSurface)
{
    struct Case {
        Program program;
        int lines;
    };
    // A short text, and one that runs far below the surface, which keeps its size all the same.
    const Case cases[] = {
        {Program::Pellow, 3}, {Program::Murrel, 3}, {Program::FreeSorvane, 3}, {Program::Windral, 400}};
    for (const Case& c : cases) {
        Desk desk(c.program);
        std::string rules;
        for (int i = 0; i < c.lines; ++i)
            rules += "line " + std::to_string(i) + "\r\n";
        desk.writeRules(rules);
        desk.help->openRules();
        QWidget* surface = desk.inViewer("Picture1");
        auto* frame = desk.inViewer<QFrame>("Frame2");
        auto* bar = desk.inViewer<QScrollBar>("VScroll1");
        const int designHeight = Px(desk.settings().surface.height);
        // The surface opens at its design place, which need not be 0; moving the bar is what
        // aligns it with the frame.
        EXPECT_EQ(surface->y(), Px(desk.settings().surface.top)) << "before any scrolling";
        EXPECT_EQ(surface->height(), designHeight);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        EXPECT_EQ(bar->pageStep(), 10);

        bar->setValue(100);
        // At the end of the bar the lower edges meet. With a frame of 400 pixels and a surface of
        // 1000, the surface stands at 400 - 1000 = -600.
        EXPECT_EQ(surface->y() + surface->height(), frame->height()) << static_cast<int>(c.program);
        bar->setValue(50);
        // Half the way: -300 in the same example. The tolerance of one pixel takes up the rounding
        // when the difference is odd.
        EXPECT_NEAR(surface->y(), (frame->height() - surface->height()) / 2.0, 1.0);
        // Set last, coming from 50: a scroll bar reports only a changed value, so setting 0 on a
        // freshly opened viewer would move nothing.
        bar->setValue(0);
        EXPECT_EQ(surface->y(), 0);
    }
}

TEST(RulesViewerWindow, MurrelViewerIsSmallFixedAndAtTheTop)
{
    Desk desk(Program::Murrel);
    // The card table across the top, so that the document area alone would place the viewer below it.
    desk.gameWindow->setGeometry(0, 0, 900, 150);
    desk.writeRules("x\r\n");
    desk.help->openRules();
    QWidget* sub = Desk::windowOf(desk.viewer());
    EXPECT_EQ(sub->y(), 0);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The limits are on the child window, frame included; the form inside is measured separately
    // in the next check.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    // In pixels 617 by 282, at 15 twips a pixel.
    EXPECT_EQ(desk.viewer()->size(), QSize(Px(9255), Px(4230)));
    // The Close button still lies inside the smaller window.
    EXPECT_TRUE(desk.viewer()->rect().contains(desk.inViewer("Command1")->geometry()));
}

// pellow's play form is wider and taller than the document area: the windows the area places
// beside it must still come up whole, title bar and close box included, without scrolling.
TEST(HelpWindowsLink, CardGameWindowsOpenInsideTheDocumentArea)
{
    for (const Program program : {Program::Pellow, Program::PellowOne, Program::Murrel}) {
        Desk desk(program);
        desk.main->resize(1278, 590);
        desk.mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        desk.mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        desk.gameWindow->setWindowFlags(Qt::FramelessWindowHint);
        // At 998 pixels the play form is taller than the whole main window, which was set to 590,
        // so little free room is left beside it.
        desk.gameWindow->setGeometry(0, Px(50), 1248, 998);
        // Lets the pending resize and layout events run, so that the windows are placed in an area
        // that has its final size.
        QApplication::processEvents();
        desk.writeRules("x\r\n");
        desk.help->openRules();
        desk.help->openAbout();
        // The viewport and not the area itself: child windows are placed in its coordinates, and
        // the scroll bars lie outside it.
        const QRect area = desk.mdi->viewport()->rect();
        for (QWidget* form : {desk.help->rulesViewer(), desk.help->aboutBox()})
            EXPECT_TRUE(area.contains(Desk::windowOf(form)->geometry()))
                << form->objectName().toStdString() << " at " << Desk::windowOf(form)->x() << ","
                << Desk::windowOf(form)->y();
    }
}

TEST(RulesViewerWindow, LattrixPlacesBothWindowsByTheMainWindow)
{
    Desk desk(Program::Lattrix);
    desk.help->openRules();
    desk.help->openAbout();
    // Read back instead of assuming 120, 80, since the window system may place the window
    // elsewhere.
    const QPoint corner = desk.main->pos();
    // 600 twips are 40 pixels, so with the main window at 120, 80 the viewer stands at 120, 120
    // and the About box, 20 pixels further right, at 140, 120.
    EXPECT_EQ(desk.help->rulesViewer()->pos(), corner + QPoint(0, Px(600)));
    EXPECT_EQ(desk.help->aboutBox()->pos(), corner + QPoint(Px(300), Px(600)));
}

TEST(AboutBoxWindow, ShowsVersionTextsExactlyAndItsPictures)
{
    struct Case {
        Program program;
        std::vector<std::pair<const char*, const char*>> labels;
    };
    // The blanks belong to the texts and are compared too; windral's version line has one fewer at
    // its end than sekkor's.
    const Case cases[] = {
        {Program::Pellow, {{"lblVersion", "Version 1.3        "}}},
        {Program::PellowOne, {{"lblVersion", "Version 1.0        "}}},
        {Program::Murrel, {{"lblVersion", "Version 1.4        "}}},
        {Program::Lattrix,
         {{"Label1(0)", " Orlixa. JW-Lattrix. Version 2.3. "}, {"Label1(1)", "Feb 10, 2005. "}}},
        {Program::Sorvane,
         {{"Label1(0)", " Orlixa. QV-Sorvane. Version 2.3. "}, {"Label1(1)", "Feb 10, 2005"}}},
        {Program::FreeSorvane,
         {{"Label1(0)", " Orlixa. QV-Free_Sorvane. Version 2.2. "}, {"Label1(1)", "July 7, 2004."}}},
        {Program::Sekkor, {{"lblVersion", "Version 1.2        "}}},
        {Program::Windral, {{"lblVersion", "Version 1.2       "}}},
    };
    for (const Case& c : cases) {
        Desk desk(c.program);
        desk.help->openAbout();
        QWidget* box = desk.help->aboutBox();
        ASSERT_NE(box, nullptr);
        SCOPED_TRACE(box->objectName().toStdString());
        // The caption is read from the outer window, which for a card game is the child window
        // around the box.
        EXPECT_EQ(Desk::windowOf(box)->windowTitle().toStdString(),
                  shell::AboutBoxSettingsFor(c.program).caption);
        for (const auto& [name, text] : c.labels) {
            auto* label = desk.inAbout<QLabel>(name);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->text(), QString::fromLatin1(text));
        }
        EXPECT_FALSE(desk.inAbout<QLabel>("lblDescription")->text().isEmpty());
        EXPECT_FALSE(desk.inAbout<QLabel>("Image2")->pixmap().isNull());
        // The four small pictures belong to the card games and sekkor. For the other programs the
        // loop checks that they are absent.
        const bool small = IsCardGame(c.program) || c.program == Program::Sekkor;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(desk.inAbout<QLabel>(QStringLiteral("Image1(%1)").arg(i).toLatin1().constData()) !=
                          nullptr,
                      small);
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(box->parentWidget()) != nullptr, IsCardGame(c.program));
    }
}

TEST(AboutBoxWindow, OkClosesTheViewerInVariantAAndLeavesItInVariantB)
{
    for (Program program : AllPrograms) {
        Desk desk(program);
        desk.writeRules("rules\r\n");
        desk.help->openRules();
        desk.help->openAbout();
        desk.pressOk();
        // Sekkor closes its viewer on OK as the card games do, although its windows stand alone as
        // the puzzles' do.
        const bool variantA = IsCardGame(program) || program == Program::Sekkor;
        SCOPED_TRACE(static_cast<int>(program));
        EXPECT_EQ(desk.help->aboutBox(), nullptr);
        EXPECT_EQ(desk.help->rulesViewer() == nullptr, variantA);
        // Null for the puzzles, which have no document area in which a card table could come
        // forward.
        if (desk.gameWindow) {
            EXPECT_EQ(desk.mdi->activeSubWindow(), desk.gameWindow) << "the card table comes to the front";
        }
        if (!variantA) {
            // Still open is not enough in the other variant: the viewer must also have stayed on
            // the screen.
            EXPECT_TRUE(desk.help->rulesViewer()->isVisible());
        }
    }
}

TEST(AboutBoxWindow, EnterAndEscapePressOk)
{
    const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter};
    for (Qt::Key key : keys) {
        // The key goes once to the box and once to the button, because a focused button gets it
        // first and might handle it differently.
        for (bool onButton : {false, true}) {
            Desk desk(Program::Pellow);
            desk.help->openRules();
            desk.help->openAbout();
            QWidget* target = onButton ? desk.inAbout("cmdOK") : desk.help->aboutBox();
            // Closes the box, so target is not touched after this; the checks ask HelpWindows
            // instead.
            QTest::keyClick(target, key);
            EXPECT_EQ(desk.help->aboutBox(), nullptr) << key << (onButton ? " on the button" : " on the box");
            EXPECT_EQ(desk.help->rulesViewer(), nullptr) << "as OK does";
        }
    }
}

TEST(HelpWindowsLink, ClosingOneWindowClosesTheOtherPerProgram)
{
    // The ways of closing a window by its own means, as opposed to OK in the About box.
    enum class How { ViewerCloseBox, ViewerCloseButton, AboutCloseBox };
    struct Case {
        Program program;
        How how;
        bool otherStays;
    };
    // The link need not work both ways: with sekkor, closing the About box takes the viewer along,
    // while closing the viewer leaves the About box open.
    const Case cases[] = {
        {Program::Pellow, How::ViewerCloseBox, false},    {Program::Pellow, How::ViewerCloseButton, false},
        {Program::Pellow, How::AboutCloseBox, false},     {Program::Murrel, How::ViewerCloseButton, false},
        {Program::Sekkor, How::AboutCloseBox, false},     {Program::Sekkor, How::ViewerCloseBox, true},
        {Program::Sekkor, How::ViewerCloseButton, true},  {Program::Sorvane, How::AboutCloseBox, true},
        {Program::Lattrix, How::ViewerCloseButton, true}, {Program::Windral, How::ViewerCloseBox, true},
    };
    for (const Case& c : cases) {
        Desk desk(c.program);
        desk.help->openRules();
        desk.help->openAbout();
        // A QPointer turns null when its widget is destroyed, which lets the test tell a deleted
        // window from one that is merely closed.
        QPointer<QWidget> viewer = desk.help->rulesViewer();
        QPointer<QWidget> about = desk.help->aboutBox();
        // Packs the case into one number whose last digit is the way of closing: 2 at the end
        // means the About box was closed.
        SCOPED_TRACE(static_cast<int>(c.program) * 10 + static_cast<int>(c.how));
        switch (c.how) {
        case How::ViewerCloseBox:
            // Closes the outer window, as its title bar would: the child window for a card game,
            // the viewer itself for a puzzle.
            Desk::windowOf(viewer)->close();
            // Null straight after the close, before any deferred deletion has run.
            EXPECT_EQ(desk.help->rulesViewer(), nullptr);
            EXPECT_EQ(desk.help->aboutBox() != nullptr, c.otherStays);
            break;
        case How::ViewerCloseButton:
            desk.inViewer<QPushButton>("Command1")->click();
            EXPECT_EQ(desk.help->rulesViewer(), nullptr);
            EXPECT_EQ(desk.help->aboutBox() != nullptr, c.otherStays);
            break;
        case How::AboutCloseBox:
            Desk::windowOf(about)->close();
            EXPECT_EQ(desk.help->aboutBox(), nullptr);
            EXPECT_EQ(desk.help->rulesViewer() != nullptr, c.otherStays);
            break;
        }
        // What was unloaded is gone for good, and opening again makes a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Holds in both directions: a window HelpWindows has let go is destroyed, and one it still
        // reports is alive.
        EXPECT_EQ(viewer.isNull(), desk.help->rulesViewer() == nullptr);
        EXPECT_EQ(about.isNull(), desk.help->aboutBox() == nullptr);
        // Called whether or not a window survived, so the case covers opening after either was
        // closed.
        desk.help->openRules();
        desk.help->openAbout();
        EXPECT_NE(desk.help->rulesViewer(), nullptr);
        EXPECT_NE(desk.help->aboutBox(), nullptr);
    }
}

} // namespace
