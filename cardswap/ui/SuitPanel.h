#pragma once

#include <QFrame>
#include <array>
#include <string>

class QLabel;

// Frame5: the suit counts of the row under the mouse, an icon and a count per suit V, F, D, H.
namespace cardswap::ui {

class SuitPanel : public QFrame {
    Q_OBJECT
public:
    explicit SuitPanel(QWidget* parent);

    // Label5(0..3), already formatted.
    void setCounts(const std::array<std::string, 4>& counts);
    QLabel* count(int i) const { return counts_.at(static_cast<std::size_t>(i)); }
    QLabel* icon(int i) const { return icons_.at(static_cast<std::size_t>(i)); }

private:
    std::array<QLabel*, 4> icons_{};
    std::array<QLabel*, 4> counts_{};
};

} // namespace cardswap::ui
