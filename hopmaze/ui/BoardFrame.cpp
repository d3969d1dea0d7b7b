/*
 * Shows a game's pieces and grid lines as graphics items in a scene measured in twips, seen
 * through a view that scales them to pixels. rebuild() sets places, colours and numbers for a new
 * board, then ends in showMarks(), which takes shapes and label visibility from the game. After a
 * hop on the same board, showMarks() or showLabel() is enough. Items are kept from board to board
 * under their piece number, and pieceCount_ marks how many belong to the current one. The scene's
 * mouse signals are passed on unchanged.
 */
#include "hopmaze/ui/BoardFrame.h"

#include "hopmaze/model/BoardGeometry.h"
#include "hopmaze/model/HopMaze.h"
#include "hopmaze/model/PieceStyles.h"
#include "hopmaze/ui/BoardScene.h"
#include "hopmaze/ui/PieceItems.h"
#include "shell/ui/GameOverPanel.h"
#include "shell/ui/Twips.h"

#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <array>

namespace hopmaze::ui {

namespace {

constexpr unsigned BoardBack = 0x008080;
constexpr unsigned CaptionText = 0x80000009;
constexpr double LineWidth = 30; // 2 pixels
constexpr TwipBox GameOverPlace{570, 990, 4485, 2025};
// Lines beneath the circles, the labels over them.
constexpr double LineZ = 0, ShapeZ = 1, LabelZ = 2;

struct StyleLook {
    QColor back, text;
    QFont font;
};

// Converted on the first call and kept. A static inside the function, not a namespace constant,
// puts off making the fonts until a board is built, when the application object that QFont needs
// exists.
const std::array<StyleLook, StyleCount>& StyleLooks()
{
    static const std::array<StyleLook, StyleCount> looks = [] {
        std::array<StyleLook, StyleCount> all;
        for (int s = 0; s < StyleCount; ++s) {
            const PieceStyle& style = LabelC()[static_cast<std::size_t>(s)];
            all[static_cast<std::size_t>(s)] = {
                shell::ui::ColorValue(style.back), shell::ui::ColorValue(style.text),
                shell::ui::SceneFont(QLatin1String(style.family), style.points, style.bold, style.italic,
                                     style.underline)};
        }
        return all;
    }();
    return looks;
}

} // namespace

BoardFrame::BoardFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::NoFrame);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, shell::ui::ColorValue(BoardBack));
    setPalette(palette);
    setAutoFillBackground(true);

    // The frame is the parent of scene and view, so neither needs deleting by hand.
    scene_ = new BoardScene(this);
    // Every piece changes look at a hop: an index would cost more than it saves.
    scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
    view_ = new QGraphicsView(scene_, this);
    view_->setObjectName(QStringLiteral("Board"));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Twips become pixels here alone, so items can use twips throughout: at 15 twips to a pixel,
    // the 30 twip LineWidth shows as 2 pixels.
    view_->setTransform(QTransform::fromScale(1 / shell::ui::TwipsPerPixel, 1 / shell::ui::TwipsPerPixel));
    view_->setBackgroundBrush(shell::ui::ColorValue(BoardBack));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFocusPolicy(Qt::NoFocus);
    lines_ = new QGraphicsPathItem;
    lines_->setAcceptedMouseButtons(Qt::NoButton);
    lines_->setZValue(LineZ);
    lines_->setPen(QPen(shell::ui::ColorValue(CaptionText), LineWidth));
    // Stroked once per board size and scale, and shown from that picture at every paint after.
    lines_->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    scene_->addItem(lines_);
    connect(scene_, &BoardScene::labelClicked, this, &BoardFrame::labelClicked);
    connect(scene_, &BoardScene::frameMouseUp, this, &BoardFrame::frameMouseUp);

    gameOver_ =
        new shell::ui::GameOverPanel(shell::ui::GameOverPanelConfigFor(shell::Program::Windral), this);
    shell::ui::PlaceTwips(gameOver_, GameOverPlace.left, GameOverPlace.top, GameOverPlace.width,
                          GameOverPlace.height);

    // Comes last because setPlace() uses scene_, and the resize it causes is handled through
    // view_.
    setPlace(DesignFrame1.left, DesignFrame1.top, DesignFrame1.width, DesignFrame1.height);
}

void BoardFrame::setPlace(double left, double top, double width, double height)
{
    shell::ui::PlaceTwips(this, left, top, width, height);
    scene_->setSceneRect(0, 0, width, height);
}

void BoardFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    view_->setGeometry(rect());
    // The view fills the whole frame, so it has to stay beneath its siblings; otherwise it would
    // cover the game-over panel.
    view_->lower();
}

ShapeItem* BoardFrame::shape(int k) const
{
    // The test is against pieceCount_, not the vector's size: after a board of 100 pieces, one of
    // 64 still has item 80 stored, but shape(80) gives nullptr.
    return k >= 1 && k <= pieceCount_ ? shapes_[static_cast<std::size_t>(k)] : nullptr;
}

NumberItem* BoardFrame::label(int k) const
{
    return k >= 1 && k <= pieceCount_ ? labels_[static_cast<std::size_t>(k)] : nullptr;
}

void BoardFrame::rebuild(const HopMaze& game)
{
    const Board& board = game.board;
    const int n = board.PieceCount();
    // Both vectors start with a null entry at index 0, so their size is the next piece number. A
    // first board of 64 pieces takes the size from 1 to 65; a later one of 100 adds only 65 to
    // 100. The two must grow together, since one k indexes both.
    while (static_cast<int>(shapes_.size()) <= n) {
        const int k = static_cast<int>(shapes_.size());
        auto* shape = new ShapeItem(pictures_);
        shape->setZValue(ShapeZ);
        auto* label = new NumberItem(k);
        label->setZValue(LabelZ);
        // The scene owns the items from here on; the vectors only point to them.
        scene_->addItem(shape);
        scene_->addItem(label);
        shapes_.push_back(shape);
        labels_.push_back(label);
    }
    for (int k = 1; k < static_cast<int>(shapes_.size()); ++k) {
        ShapeItem* shape = shapes_[static_cast<std::size_t>(k)];
        NumberItem* label = labels_[static_cast<std::size_t>(k)];
        // Spare items from a larger board stay in the scene, so they must be hidden or they would
        // show among the new pieces.
        if (k > n) {
            shape->hide();
            label->hide();
            continue;
        }
        const int cell = board.PieceCell[static_cast<std::size_t>(k)];
        const int row = board.RowOfCell(cell);
        const int column = board.ColumnOfCell(cell);
        // Families count from 1 and the looks from 0: family 1 uses entry 0. FamilyOf() must
        // therefore give 1 to StyleCount.
        const StyleLook& look = StyleLooks()[static_cast<std::size_t>(board.FamilyOf(k) - 1)];
        shape->setLook(look.back, look.text);
        const TwipBox circle = CircleBox(row, column);
        shape->setPos(circle.left, circle.top);
        label->setLook(look.back, look.text, look.font);
        label->setCaption(QString::number(board.NumberOf(k)));
        const TwipBox box = LabelBox(row, column);
        label->setPos(box.left, box.top);
    }
    // Set before showMarks() below, which loops up to this count and reaches labels through
    // label(), which checks it too.
    pieceCount_ = n;

    const std::vector<LineEnds> ends = DrawLines(board.rows, board.columns);
    QPainterPath path;
    for (const LineEnds& e : ends) {
        path.moveTo(e.x1, e.y1);
        path.lineTo(e.x2, e.y2);
    }
    // A board of the size before keeps the picture of its lines.
    if (path != lines_->path())
        lines_->setPath(path);
    lineCount_ = static_cast<int>(ends.size());
    showMarks(game);
}

void BoardFrame::showMarks(const HopMaze& game)
{
    // Every shape of the current board is shown again, as an earlier, smaller board may have
    // hidden it. Labels instead follow LabelShown, so a hidden number stays hidden.
    for (int k = 1; k <= pieceCount_; ++k) {
        shapes_[static_cast<std::size_t>(k)]->setShape(game.Shape[static_cast<std::size_t>(k)]);
        shapes_[static_cast<std::size_t>(k)]->show();
        showLabel(game, k);
    }
}

void BoardFrame::showLabel(const HopMaze& game, int piece)
{
    // A piece number outside the current board gives no item and is ignored, before LabelShown is
    // indexed.
    if (NumberItem* item = label(piece))
        item->setVisible(game.LabelShown[static_cast<std::size_t>(piece)]);
}

} // namespace hopmaze::ui
