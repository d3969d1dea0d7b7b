#pragma once

#include "shell/model/Program.h"

#include <QFrame>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace shell::ui {

// How one program's game-over panel looks and which names its parts carry.
struct GameOverPanelConfig {
    QString panelName;   // e.g. "Picture1"
    unsigned backColour; // colour value, red in the low byte
    QString blinkName;   // e.g. "Label1"
    QString blinkFamily; // "Courier New" or "Arial Narrow"
    double blinkPoints;
    struct Line {
        QString name;    // e.g. "Label2(0)"
        QString caption; // design caption, e.g. "Score:"
    };
    std::vector<Line> lines;
    QString lineFamily;
    double linePoints;
    QString okName;         // e.g. "Command1"
    QString timerName;      // "Timer4"
    bool okShowsLabelFirst; // windral: OK makes "Game Over!" visible before hiding the panel

    // A panel whose parts stand at fixed places in twips (sekkor's): a frame with a caption on the
    // panel's back colour, a block of colour behind "Game Over!" and a strip of the same colour
    // holding the result lines, all in one text colour. Without it the parts follow the panel's
    // size.
    struct FixedLine {
        QRectF place;  // inside the strip
        double points; // in lineFamily, bold
        bool italic;
    };
    struct FixedLayout {
        QString caption;
        QString captionFamily;
        double captionPoints;
        unsigned captionColour;
        QString blockName;
        unsigned blockColour;
        QRectF block;
        QString stripName;
        QRectF strip;
        unsigned textColour;
        QRectF blink;
        std::vector<FixedLine> lines; // one per line of the config
        QRectF ok;
        double okPoints; // Courier New, bold
    };
    std::optional<FixedLayout> fixed = std::nullopt;

    // Where the window lays out "Game Over!", the result lines (one each) and OK, in twips inside
    // the panel (lattrix's and windral's). Without it they follow the panel's size.
    struct PartPlaces {
        QRectF blink;
        std::vector<QRectF> lines;
        QRectF ok;
    };
    std::optional<PartPlaces> places = std::nullopt;
};

// panel: sekkor has one for each attempt, 0 ("Min") and 1 ("Max"); the other programs one.
GameOverPanelConfig GameOverPanelConfigFor(shell::Program program, int panel = 0);

// The blinking "Game Over!" panel with its result lines and OK button. The game places it (in
// twips) and calls showResult(); the panel never touches clocks, scores or the board.
class GameOverPanel : public QFrame {
    Q_OBJECT
public:
    GameOverPanel(const GameOverPanelConfig& config, QWidget* parent);

    // Writes the result lines, shows the panel and starts the blink. Again while shown: only the
    // lines change and the blink goes on.
    void showResult(const QStringList& lines);
    // One tick of the 500 ms blink timer.
    void tick();
    // The OK button's action.
    void pressOk();

    QLabel* blinkLabel() const { return blink_; }
    QLabel* line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    QPushButton* okButton() const { return ok_; }
    QTimer* blinkTimer() const { return timer_; }

signals:
    // OK was pressed: the panel is put away.
    void okPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();
    void buildFixedLook(const GameOverPanelConfig::FixedLayout& fixed);

    GameOverPanelConfig config_;
    QLabel* blink_;
    std::vector<QLabel*> lines_;
    QPushButton* ok_;
    QTimer* timer_;
    QGroupBox* frame_ = nullptr; // with a fixed layout
};

} // namespace shell::ui
