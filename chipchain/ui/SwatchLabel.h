#pragma once

#include <QLabel>
#include <cstdint>

namespace chipchain::ui {

// A colour swatch: a label that shows a colour value as its background, with or without its
// single-line border, and reports a click of the left button.
class SwatchLabel : public QLabel {
    Q_OBJECT
public:
    SwatchLabel(const QString& name, QWidget* parent);

    std::int32_t color() const { return color_; }
    void setColor(std::int32_t value);
    bool hasBorder() const { return border_; }
    void setBorder(bool border);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::int32_t color_ = 0;
    bool border_ = true;
};

} // namespace chipchain::ui
