#pragma once

#include "cardswap/model/CardTable.h"
#include "cardswap/ui/CardFaceCache.h"
#include "cardswap/ui/EditionLook.h"
#include "cardswap/ui/TableServices.h"

#include <QPoint>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QFrame;
class QGraphicsScene;
class QGraphicsView;
class QTimer;

namespace shell::ui {
class GameOverPanel;
class MciSound;
} // namespace shell::ui

namespace cardswap::ui {

class CardItem;
class SuitPanel;

// The play form: the card table (a scene in twips inside Frame1) with the panels over it. It
// shows what the card table holds and turns the mouse into table calls.
class PlayForm : public QWidget, public TableWindow {
    Q_OBJECT
public:
    PlayForm(Edition edition, const TableServices& services, QWidget* parent = nullptr);
    ~PlayForm() override;

    CardTable& table() { return *table_; }
    const CardTable& table() const { return *table_; }
    shell::ui::Pacer& pacer() { return *pacer_; }
    shell::DateTime now() const;

    // The load: seeds the generator, tags the pictures and starts the clock.
    void load();
    // The unload: the sound closed.
    void unload();

    // The menu items that the table reads.
    void setOrder(Order order) { order_ = order; }
    void setZoomTicked(bool ticked);

    // Frame1 and the view to the given twips; the scene keeps twips coordinates.
    void setTableSize(double width, double height);
    double tableWidth() const { return tableWidth_; }
    double tableHeight() const { return tableHeight_; }

    // The deal, with the clock stopped while it runs. secondDesign: "Two Different Card Sets".
    void deal(bool secondDesign, double screenWidth);

    // Timer1's tick.
    void clockTick();

    // A click on card n and the mouse over it at (x, y) twips, as the table's items report them.
    void clickCard(int n);
    void mouseOverCard(int n, QPointF at, QPoint screenAt);
    void clickZoom();

    // The pixels of the play form that the shown cards cover; empty when no card shows.
    QRect cardsReach() const;

    QFrame* frame1() const { return frame1_; }
    QGraphicsView* view() const { return view_; }
    QGraphicsScene* scene() const { return scene_; }
    CardItem* card(int n) const { return cards_.at(static_cast<std::size_t>(n)); }
    // nullptr in the editions that have none.
    CardItem* zoom() const { return zoom_; }
    SuitPanel* suitPanel() const { return suitPanel_; }
    const CardFaceCache& faces() const { return faces_; }
    shell::ui::GameOverPanel* gameOverPanel() const { return gameOver_; }
    QTimer* clock() const { return timer1_; }

    // TableWindow
    void SoundMaintenance() override;
    void Distribution() override;
    void RemCard() override;
    void pause(double seconds) override;
    void imageChanged(int n) override;
    void imagesUnloaded() override;
    void scoreChanged() override;
    void showGameOver(const std::string& scoreLine, const std::string& timeLine) override;

signals:
    void scoreCaptionChanged(const QString& caption);
    void timeCaptionChanged(const QString& caption);
    // A paced command ended (a click, the zoom click).
    void commandEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void send(std::string_view command);
    CardItem* ensureCard(int n);

    Edition edition_;
    const EditionLook& look_;
    TableServices services_;
    std::unique_ptr<shell::ui::Pacer> ownPacer_;
    shell::ui::Pacer* pacer_;
    std::unique_ptr<shell::SeededRandom> ownRandom_;
    std::unique_ptr<CardTable> table_;
    shell::ui::MciSound* sound_ = nullptr;

    Order order_ = Order::ColourOnly;
    bool zoomTicked_ = false;
    std::optional<QPoint> lastPointer_;
    double tableWidth_ = 0, tableHeight_ = 0;

    CardFaceCache faces_; // of the cards and the zoom picture, which use it as they paint

    QFrame* frame1_;
    QGraphicsScene* scene_;
    QGraphicsView* view_;
    std::array<CardItem*, MaxCards + 1> cards_{};
    CardItem* zoom_ = nullptr;       // not in pellowone
    SuitPanel* suitPanel_ = nullptr; // pellow only
    shell::ui::GameOverPanel* gameOver_;
    QTimer* timer1_;
};

} // namespace cardswap::ui
