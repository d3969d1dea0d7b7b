#include "lattice/model/LatticeMetrics.h"

#include <algorithm>
#include <cmath>

namespace lattice {

double LatticeMetrics::windowWidth() const
{
    // Size 4 is narrower than the two attempt panels side by side.
    return std::max(2 * x0() + 200, 2 * AttemptPanelWidth + 200);
}

double LatticeMetrics::windowHeight() const
{
    return 2 * y0() + 250 + AttemptPanelHeight + 500 + 450;
}

TwipBox LatticeMetrics::attemptPanel(int attempt) const
{
    return {50 + attempt * AttemptPanelWidth, 2 * y0() + 500, AttemptPanelWidth, AttemptPanelHeight};
}

TwipBox LatticeMetrics::replayPanel(int attempt) const
{
    // Both meet where the two attempt panels meet.
    const double middle = 50 + AttemptPanelWidth;
    const double left = attempt == 0 ? middle - ReplayPanelWidth : middle;
    return {left, 2 * y0() + 50, ReplayPanelWidth, ReplayPanelHeight};
}

TwipBox LatticeMetrics::gameOverPanel() const
{
    return {windowWidth() / 2 - GameOverWidth / 2, GameOverTop, GameOverWidth, GameOverHeight};
}

double LatticeMetrics::rowLineY(int t) const
{
    return y0() + RowSpacing * (t - n_) - RowSpacing / 2 + MarkerSize / 2;
}

double LatticeMetrics::columnLineX(int t) const
{
    const int column = (t == 4 * n_ + 2 ? 4 * n_ : t) - 2 * n_;
    return x0() + HalfColumn * column - HalfColumn / 2 + MarkerSize / 2;
}

LatticePos LatticeMetrics::hitTest(double x, double y) const
{
    // Line2(t) lies right of x exactly when t > (x - x0 + 52.5) / 225 + 2N; the first such t, less
    // 2N + 1, is the column. Likewise for the rows.
    const double columnAt = std::floor((x - x0() + HalfColumn / 2 - MarkerSize / 2) / HalfColumn);
    const double rowAt = std::floor((y - y0() - MarkerSize / 2) / RowSpacing + 0.5);
    const int column = static_cast<int>(std::clamp(columnAt, -2.0 * n_ - 1, 2.0 * n_ + 1));
    const int row = static_cast<int>(std::clamp(rowAt, -1.0 * n_ - 1, 1.0 * n_));
    return {column, row};
}

} // namespace lattice
