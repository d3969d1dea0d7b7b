#pragma once

#include "chipchain/model/ParmsFile.h"
#include "chipchain/model/SwatchEdit.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace chipchain::ui {

class ColorDialog;
class SwatchLabel;

// frmOptions: the size of the board, the chips and their colours, the deck colours. It edits
// only itself; the Options command of the main window takes its values at OK.
class OptionsDialog : public QWidget {
    Q_OBJECT
public:
    OptionsDialog(EditTargets& targets, QWidget* parent);
    ~OptionsDialog() override;

    // Form_Load: placed at the main window's corner, shown and filled from the settings.
    void load(const Parms& parms, QPoint topLeft);

    // The parameters as the scroll bars hold them, and the swatch colours.
    GameParameters parameters() const;
    std::int32_t deckColor(int k) const;
    std::int32_t chipColor(int k) const;
    void setDeckColor(int k, std::int32_t value);
    void setChipColor(int k, std::int32_t value);
    const SwatchBorders& borders() const { return borders_; }
    void restoreBorders(int deck, int chip);

    QScrollBar* scrollBar(int i) const { return vScroll1_[static_cast<std::size_t>(i)]; }
    QLabel* valueBox(int i) const { return label6_[static_cast<std::size_t>(i)]; }
    SwatchLabel* deckSwatch(int k) const { return label1_[static_cast<std::size_t>(k)]; }
    SwatchLabel* chipSwatch(int k) const { return label4_[static_cast<std::size_t>(k)]; }
    QLabel* deckCaption(int k) const { return label2_[static_cast<std::size_t>(k)]; }
    ColorDialog* colorDialog() const;

    // The handlers: scroll bar Change, swatch clicks, Reset.
    void scrollChanged(int i);
    void clickDeckSwatch(int k);
    void clickChipSwatch(int k);
    void reset();

signals:
    void okClicked();
    // The close box: the Options command ends as a cancel.
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    QGroupBox* makeFrame(const char* name, const QString& caption, unsigned captionColor, double left,
                         double top, double width, double height);
    void enableDeckSwatches(int count);
    void openColorDialog();
    void showBorders();

    EditTargets& targets_;
    SwatchBorders borders_;
    std::array<QScrollBar*, 4> vScroll1_{};
    std::array<QLabel*, 4> label6_{};
    std::array<SwatchLabel*, 10> label1_{};
    std::array<QLabel*, 10> label2_{};
    std::array<SwatchLabel*, 2> label4_{};
    QPushButton* reset_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPointer<ColorDialog> colorDialog_;
};

} // namespace chipchain::ui
