#pragma once

#include "chipchain/model/ColorRing.h"
#include "chipchain/model/SwatchEdit.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QScrollBar;

namespace chipchain::ui {

class SwatchLabel;

// frmColorTor: a colour chosen on the ring, in the palette or with the red, green and blue bars.
// Its OK hands the chosen colour to the Options swatch being edited; it is not waited for.
class ColorDialog : public QWidget {
    Q_OBJECT
public:
    ColorDialog(EditTargets& targets, QWidget* parent);

    // Form_Load: placed, shown and brought to the front.
    void load();

    // The three discs and bars, as they are drawn; a colour value each, system colours negative.
    std::int32_t liveColor() const { return shape1_; }   // Shape1, over the ring's hole
    std::int32_t chosenColor() const { return shape2_; } // Shape2, what OK takes
    std::int32_t markerColor() const { return marker_; } // Shape3(0) to (3)
    bool markersVisible() const { return markersShown_; }
    const std::array<ShapePlace, 4>& markerPlaces() const { return markers_; }
    const QImage& ring() const { return ring_; }

    QScrollBar* pointX() const { return hScroll1_; }
    QScrollBar* pointY() const { return vScroll3_; }
    QScrollBar* rgbBar(int i) const { return vScroll2_[static_cast<std::size_t>(i)]; }
    QLabel* readout(int i) const { return label9_[static_cast<std::size_t>(i)]; }
    SwatchLabel* paletteSwatch(int i) const { return label7_[static_cast<std::size_t>(i)]; }

    // The handlers, in twips on the window surface; button 1 is the left one.
    void ringMouse(int button, double x, double y, bool down, bool up);
    void ShowColor();
    void Shapes3(double x, double y);
    void Shapes3Vis(bool visible);
    void rgbChanged(int i);
    void rgbDragged(int i);
    void clickPalette(int i);
    void pressOk();
    void pressCancel();

signals:
    // OK with a target: the colour for the swatch being edited.
    void colorChosen(std::int32_t color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    Rgb ringColorAt(double x, double y) const;
    void setRgbBars(const Rgb& rgb);
    void setMarkerColor(const Rgb& color);

    EditTargets& targets_;
    QImage ring_;
    QImage shownRing_;
    std::int32_t shape1_;
    std::int32_t shape2_;
    std::int32_t marker_ = 0;
    bool markersShown_ = true;
    bool pressOnSurface_ = false; // the buttons went down on the surface, not on a control
    std::array<ShapePlace, 4> markers_;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* vScroll3_ = nullptr;
    std::array<QScrollBar*, 3> vScroll2_{};
    std::array<QLabel*, 3> label9_{};
    std::array<SwatchLabel*, 48> label7_{};
};

} // namespace chipchain::ui
