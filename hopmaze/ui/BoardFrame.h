#pragma once

#include "hopmaze/ui/PiecePictures.h"

#include <QFrame>
#include <vector>

class QGraphicsPathItem;
class QGraphicsView;

namespace shell::ui {
class GameOverPanel;
}

namespace hopmaze {
class HopMaze;
}

namespace hopmaze::ui {

class BoardScene;
class NumberItem;
class ShapeItem;

// Frame1: the board of pieces and lines on a scene in twips, with the game-over panel (and the
// game list panels) inside it, so that they share its enabled state and visibility.
class BoardFrame : public QFrame {
    Q_OBJECT
public:
    explicit BoardFrame(QWidget* parent = nullptr);

    // The frame to its place and size in the client area; the scene keeps twips.
    void setPlace(double left, double top, double width, double height);

    // The pieces and lines of the board just built.
    void rebuild(const HopMaze& game);
    // The shapes and label visibility after a hop or a blink.
    void showMarks(const HopMaze& game);
    void showLabel(const HopMaze& game, int piece);

    BoardScene* scene() const { return scene_; }
    QGraphicsView* view() const { return view_; }
    shell::ui::GameOverPanel* gameOverPanel() const { return gameOver_; }
    // Shape3(k) and Label3(k) of the current board, k = 1..N; nullptr beyond it.
    ShapeItem* shape(int k) const;
    NumberItem* label(int k) const;
    // The grid lines, drawn as one path beneath the pieces.
    int lineCount() const { return lineCount_; }
    QGraphicsPathItem* lines() const { return lines_; }

signals:
    void labelClicked(int piece);
    void frameMouseUp(QPointF at);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BoardScene* scene_;
    QGraphicsView* view_;
    shell::ui::GameOverPanel* gameOver_;
    PiecePictures pictures_; // shared by the shape items
    // Loaded once and reused by every build; the items past the board's are hidden.
    std::vector<ShapeItem*> shapes_{nullptr};
    std::vector<NumberItem*> labels_{nullptr};
    QGraphicsPathItem* lines_;
    int pieceCount_ = 0;
    int lineCount_ = 0;
};

} // namespace hopmaze::ui
