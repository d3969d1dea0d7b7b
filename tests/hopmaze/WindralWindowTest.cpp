#include "WindowFixture.h"
#include "hopmaze/model/BoardGeometry.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/Twips.h"
#include "support/ScreenReach.h"
#include "support/WholeText.h"

#include <QGraphicsPathItem>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

namespace hopmaze::test {
namespace {

using shell::ui::Px;

TEST_F(WindralWindowTest, StartsWithTheDesignMenusAndNoBoard)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Windral. Version 1.2"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmWindral1"));
    EXPECT_FALSE(action(QStringLiteral("mnuRep"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("mnuNew"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("mnuPrompt"))->isChecked());
    EXPECT_EQ(action(QStringLiteral("mnuSave(1)"))->text(), QStringLiteral("Save&As"));
    EXPECT_EQ(action(QStringLiteral("mnuBlnk1"))->text(), QString(14, QLatin1Char('=')));
    EXPECT_EQ(action(QStringLiteral("mnuBlnk3"))->text(), QString(22, QLatin1Char(' ')));
    EXPECT_EQ(action(QStringLiteral("mnuID"))->text(), QStringLiteral("Game ID: "));
    // Menu index i stands for size i + 7, so the ten entries run from 7 to 16 and the ticked index
    // 5 means 12.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(action(QStringLiteral("mr(%1)").arg(i))->text(), QString::number(i + 7));
        EXPECT_EQ(action(QStringLiteral("mc(%1)").arg(i))->isChecked(), i == 5);
    }
    // Blinking runs from the start, while the clock waits for the first board.
    EXPECT_TRUE(window->blinkTimer()->isActive());
    EXPECT_FALSE(window->clockTimer()->isActive());
    EXPECT_EQ(window->centralWidget()->width(), Px(DesignClientWidth));
    EXPECT_FALSE(window->statusStrip()->hScroll1()->isEnabled());
    EXPECT_FALSE(window->statusStrip()->text1()->isEnabled());
}

TEST_F(WindralWindowTest, NewBuildsTheTickedSize)
{
    action(QStringLiteral("mnuNew"))->trigger();
    EXPECT_EQ(status(1)->text(), QStringLiteral("12"));
    EXPECT_EQ(status(3)->text(), QStringLiteral("12"));
    EXPECT_EQ(status(5)->text(), QStringLiteral("0"));
    EXPECT_EQ(action(QStringLiteral("mnuID"))->text(),
              QStringLiteral("Game ID = ") + QString::fromLatin1(game().GameId));
    EXPECT_TRUE(window->clockTimer()->isActive());
    EXPECT_EQ(frame()->lineCount(), 66);
    EXPECT_EQ(frame()->label(144)->toolTip(), QStringLiteral("144"));
    EXPECT_EQ(frame()->label(145), nullptr);
    EXPECT_EQ(window->frameGeometry().width(), Px(8090));

    // A size choice freezes the board and applies at the next New.
    action(QStringLiteral("mr(0)"))->trigger();
    action(QStringLiteral("mc(9)"))->trigger();
    EXPECT_FALSE(frame()->isEnabled());
    EXPECT_EQ(status(1)->text(), QStringLiteral("12"));
    action(QStringLiteral("mnuNew"))->trigger();
    EXPECT_TRUE(frame()->isEnabled());
    EXPECT_EQ(status(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(status(3)->text(), QStringLiteral("16"));
    EXPECT_EQ(frame()->lineCount(), 63);
    // The lines of the 12 rows before are gone: a line is two points of the one path.
    const QPainterPath lines = frame()->lines()->path();
    EXPECT_EQ(lines.elementCount(), 2 * 63);
    EXPECT_LE(lines.boundingRect().bottom(), CentreY(7) + PieceSize / 2);
    EXPECT_TRUE(frame()->label(112)->isVisible());
    EXPECT_EQ(frame()->label(113), nullptr);
}

// Every number the strip can show stays whole and clear of its neighbours, on the narrowest board
// and the widest: the value labels and the replay box grow, what stands right of them moves along,
// and a board too narrow for the strip widens to it.
TEST_F(WindralWindowTest, EveryNumberOfTheStripShowsWhole)
{
    ui::StatusStrip* strip = window->statusStrip();
    for (const char* size : {"0", "9"}) {
        action(QStringLiteral("mr(%1)").arg(size))->trigger();
        action(QStringLiteral("mc(%1)").arg(size))->trigger();
        action(QStringLiteral("mnuNew"))->trigger();
        for (const char* score : {"999", "1234", "32767"}) {
            SCOPED_TRACE(std::string(size) + ": " + score);
            strip->setValue(5, QString::fromLatin1(score));
            strip->setValue(7, QStringLiteral("23:59:59"));
            strip->setPosition(QStringLiteral("4681 of 4681"));
            EXPECT_TRUE(test_support::ShowsWholeText(strip->text1()));
            EXPECT_GT(strip->hScroll1()->geometry().right(), strip->text1()->geometry().right());
            int textEnd = strip->text1()->geometry().right();
            for (int i = 0; i < 8; ++i) {
                QLabel* label = status(i);
                EXPECT_GE(label->width(), label->sizeHint().width()) << i;
                // The text starts right of where the one before it ends.
                const int textStart =
                    label->x() + (i % 2 == 1 ? (label->width() - label->sizeHint().width()) / 2 : 0);
                EXPECT_GT(textStart, textEnd) << i;
                textEnd = textStart + label->sizeHint().width() - 1;
            }
            for (QWidget* child : strip->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                EXPECT_LE(child->geometry().right(), strip->rect().right())
                    << child->objectName().toStdString();
            EXPECT_LE(strip->geometry().right(), window->centralWidget()->rect().right());
        }
        // Back to small numbers, the board has its own width again.
        strip->setValue(5, QStringLiteral("0"));
        strip->setValue(7, QStringLiteral("0:00:01"));
        strip->setPosition(QStringLiteral("0 of 0"));
        EXPECT_EQ(strip->width(), frame()->width());
        EXPECT_EQ(strip->width(), Px(BuiltLayout(game().board.rows, game().board.columns).frame2.width));
    }
}

TEST_F(WindralWindowTest, AClickOnAReachableLabelHops)
{
    action(QStringLiteral("mnuNew"))->trigger();
    const int start = game().CurrentPiece;
    int target = 0;
    // Takes the lowest-numbered reachable piece. The current piece is passed over, since the click
    // has to change it.
    for (int k = 1; k <= game().board.PieceCount() && !target; ++k)
        if (k != start && game().PieceMark[static_cast<std::size_t>(k)] == ReachableMark)
            target = k;
    ASSERT_NE(target, 0);
    clickLabel(target);
    EXPECT_EQ(game().CurrentPiece, target);
    EXPECT_EQ(status(5)->text(), QStringLiteral("1"));
    EXPECT_EQ(frame()->shape(target)->shapeCode(), RoundedSquareShape);
    // The scene shows the marks the hop made.
    for (int k = 1; k <= game().board.PieceCount(); ++k)
        EXPECT_EQ(frame()->shape(k)->shapeCode(), game().Shape[static_cast<std::size_t>(k)]) << k;
}

// The board is built out of sight and drawn once when done, on a board of the same size as the
// one before or of another.
TEST_F(WindralWindowTest, NewDrawsTheBoardOnce)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    action(QStringLiteral("mnuNew"))->trigger();
    QCoreApplication::processEvents();
    frame()->view()->viewport()->installEventFilter(&counter);
    for (const char* size : {"", "mr(0)", "mc(9)"}) {
        if (*size)
            action(size)->trigger();
        QCoreApplication::processEvents();
        counter.paints = 0;
        action(QStringLiteral("mnuNew"))->trigger();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints, 1) << size;
    }
}

// A press takes the mouse until its release: one that starts beside the labels is the board's
// MouseUp where it ends, one that starts on a label counts only as that label's click.
TEST_F(WindralWindowTest, APressAndItsReleaseGoWhereThePressWent)
{
    action(QStringLiteral("mnuNew"))->trigger();
    // Reads the marks anew on each call, so its answer follows the hops made in between.
    auto reachableNow = [&] {
        std::vector<int> pieces;
        for (int k = 1; k <= game().board.PieceCount(); ++k)
            if (k != game().CurrentPiece && game().PieceMark[static_cast<std::size_t>(k)] == ReachableMark)
                pieces.push_back(k);
        return pieces;
    };
    // A copy from before the first hop, so reachable[1] still names the piece landed on when the
    // marks have changed.
    const std::vector<int> reachable = reachableNow();
    ASSERT_GE(reachable.size(), 2u);
    QGraphicsView* view = frame()->view();
    auto centre = [&](int piece) { return frame()->label(piece)->sceneBoundingRect().center(); };
    auto at = [&](QPointF scene) { return view->mapFromScene(scene); };
    // Inside the circle, below its label.
    auto ring = [&](int piece) { return at(centre(piece) + QPointF(0, 220)); };

    // From the ring of one reachable piece onto the label of another: the release point counts.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, ring(reachable[0]));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(centre(reachable[1])));
    // The hop goes to the piece under the release, not to reachable[0], where the button went
    // down.
    EXPECT_EQ(game().CurrentPiece, reachable[1]);
    EXPECT_EQ(status(5)->text(), QStringLiteral("1"));

    // From a label onto the ring of a reachable piece: no click, no hop.
    ASSERT_FALSE(reachableNow().empty());
    // Asked again because the first hop changed which pieces can be reached.
    const int other = reachableNow().front();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(centre(other)));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, ring(other));
    // Press and release were over the same reachable piece, and still no hop was made.
    EXPECT_EQ(game().CurrentPiece, reachable[1]);
    EXPECT_EQ(status(5)->text(), QStringLiteral("1"));
}

TEST_F(WindralWindowTest, AWinShowsTheBlinkingPanelAndNewPutsItAway)
{
    action(QStringLiteral("mnuNew"))->trigger();
    // Walk the cursor up: any hop that gains a row, else any other hop.
    for (int guard = 0; guard < 500 && window->clockTimer()->isActive(); ++guard) {
        const Board& board = game().board;
        const int row = board.RowOfCell(board.PieceCell[static_cast<std::size_t>(game().CurrentPiece)]);
        // Row 1 is the top, so a smaller row is better. Starting one past the last row lets the
        // first reachable piece win, even one that lies level with the cursor or below it.
        int best = 0, bestRow = board.rows + 1;
        for (int k = 1; k <= board.PieceCount(); ++k) {
            const int r = board.RowOfCell(board.PieceCell[static_cast<std::size_t>(k)]);
            // Ties alternate: with pieces 3 and 9 both reachable on the best row, an even round
            // keeps 3 and an odd round moves on to 9. This helps the walk out of a loop between
            // the same few pieces.
            if (k != game().BlinkPiece && game().PieceMark[static_cast<std::size_t>(k)] == ReachableMark &&
                (r < bestRow || (r == bestRow && guard % 2)))
                best = k, bestRow = r;
        }
        ASSERT_NE(best, 0) << "stuck on row " << row;
        // Calls the window directly, without the mouse events and coordinate mapping of the
        // fixture's helper of the same name.
        window->clickLabel(best);
    }
    // The loop can also end at its limit, so the stopped clock is what proves the win.
    ASSERT_FALSE(window->clockTimer()->isActive());
    shell::ui::GameOverPanel* panel = frame()->gameOverPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->blinkTimer()->isActive());
    EXPECT_EQ(panel->line(0)->text(), QStringLiteral(" Score:  ") + status(5)->text());
    action(QStringLiteral("mnuNew"))->trigger();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(WindralWindowTest, ABoardTallerThanTheScreenKeepsItsStatusAndBottomRowInReach)
{
    const QRect screen(20, 30, 640, 480);
    const shell::ui::ScopedScreenArea small(screen);
    action(QStringLiteral("mnuNew"))->trigger();
    ASSERT_GT(Px(BuiltLayout(12, 12).outerHeight), screen.height());

    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_TRUE(test_support::ReachedOnScreen(window.get(), window->menuBar()));
    for (int k : {5, 7})
        EXPECT_TRUE(test_support::ReachedOnScreen(window.get(), status(k))) << k;
    // The last label of the bottom row.
    QGraphicsView* view = frame()->view();
    const QRect label = view->mapFromScene(frame()->label(12 * 12)->sceneBoundingRect()).boundingRect();
    EXPECT_TRUE(test_support::ReachedOnScreen(window.get(), view->viewport(), label));

    // Back on the smallest board the window takes its laid-out size again.
    action(QStringLiteral("mr(0)"))->trigger();
    action(QStringLiteral("mc(0)"))->trigger();
    action(QStringLiteral("mnuNew"))->trigger();
    EXPECT_EQ(window->frameGeometry().size(),
              QSize(Px(BuiltLayout(7, 7).outerWidth), Px(BuiltLayout(7, 7).outerHeight)));
}

} // namespace
} // namespace hopmaze::test
