#pragma once

#include "shell/model/RulesText.h"
#include "shell/model/RulesViewerSettings.h"

#include <QWidget>
#include <vector>

class QFrame;
class QPushButton;
class QScrollBar;

namespace shell::ui {

class RulesSurface;

// The rules viewer form: the printed rules on a tall surface inside a viewport, a scroll bar
// beside it and a Close button. What Close unloads is the controller's business (HelpWindows).
class RulesViewer : public QWidget {
    Q_OBJECT
public:
    explicit RulesViewer(const shell::RulesViewerSettings& settings, QWidget* parent = nullptr);

    // The most lines that can show on the fixed surface; printing more shows nothing more.
    std::size_t lineCapacity() const;
    // Prints the lines onto the surface; what runs past its edges is cut.
    void setLines(std::vector<shell::PrintedLine> lines);
    const std::vector<shell::PrintedLine>& lines() const { return lines_; }

    QFrame* viewport() const { return viewport_; }
    QWidget* surface() const;
    QScrollBar* scrollBar() const { return scrollBar_; }
    QPushButton* closeButton() const { return close_; }

    // The Change handler of the scroll bar.
    void scrollTo(int value);

signals:
    void closeClicked();

private:
    shell::RulesViewerSettings settings_;
    std::vector<shell::PrintedLine> lines_;
    QFrame* viewport_;
    RulesSurface* surface_;
    QScrollBar* scrollBar_;
    QPushButton* close_;
};

} // namespace shell::ui
