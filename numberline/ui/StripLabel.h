#pragma once

#include <QLabel>

namespace numberline::ui {

// A label of the score and steps strips: bold "Arial" 12 points, centred, with a single-line
// border, in its colours whether or not its strip takes clicks; a click on it is a colour filter.
class StripLabel : public QLabel {
    Q_OBJECT
public:
    StripLabel(const QString& name, unsigned back, unsigned text, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// Paints a widget's back and text in colour values, the same when disabled.
void PaintColours(QWidget* widget, unsigned back, unsigned text);

} // namespace numberline::ui
