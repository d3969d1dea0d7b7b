#pragma once

#include "shell/model/RulesViewerSettings.h"

// Where the lattice and everything around it stand on the window, in twips. Lattice coordinates
// are doubled: row j from -N (top) to N, and in row j the columns k with |k| <= 2N - |j|; a point
// with k + j even is a nozzle, one with k + j odd a gap point between two nozzles.
namespace lattice {

using shell::TwipBox;

inline constexpr int MinSize = 4;
inline constexpr int MaxSize = 9;

inline constexpr double HalfColumn = 225;
inline constexpr double RowSpacing = 389.711431702997; // 225 times the square root of 3

// Sizes of the controls of a point and of the panels.
inline constexpr double MarkerSize = 120;
inline constexpr double DiscSize = 435;
inline constexpr double ProhibitedDiscSize = 200;
inline constexpr double MarkSize = 210;
inline constexpr double LabelWidth = 285;
inline constexpr double LabelHeight = 240;
inline constexpr double AttemptPanelWidth = 2385;
inline constexpr double AttemptPanelHeight = 585;
inline constexpr double GameOverWidth = 2355;
inline constexpr double GameOverHeight = 2085;
inline constexpr double GameOverTop = 1230;
inline constexpr double ReplayPanelWidth = 1815;
inline constexpr double ReplayPanelHeight = 435;

// A lattice position: column c and row r.
struct LatticePos {
    int column = 0;
    int row = 0;
    friend bool operator==(const LatticePos&, const LatticePos&) = default;
};

class LatticeMetrics {
public:
    explicit LatticeMetrics(int size)
        : n_(size)
    {
    }

    int size() const { return n_; }
    int pointCount() const { return 6 * n_ * n_ + 4 * n_ + 1; }
    int nozzleCount() const { return 3 * n_ * (n_ + 1) + 1; }
    // The columns of row j run from -rowHalfWidth(j) to rowHalfWidth(j).
    int rowHalfWidth(int row) const { return 2 * n_ - (row < 0 ? -row : row); }

    double x0() const { return 450.0 * n_ + 200; }
    double y0() const { return 400.0 * n_ + 200; }
    // The centre of the point (k, j): the step marker's corner plus half the marker.
    double centreX(int column) const { return x0() + HalfColumn * column + MarkerSize / 2; }
    double centreY(int row) const { return y0() + RowSpacing * row + MarkerSize / 2; }

    // The window below its title bar, menu bar included.
    double windowWidth() const;
    double windowHeight() const;
    TwipBox attemptPanel(int attempt) const;
    TwipBox replayPanel(int attempt) const;
    TwipBox gameOverPanel() const;

    // Grid line Line1(t), t = 0 to 2N + 1: its height, half a row above the centres of row t - N.
    double rowLineY(int t) const;
    // Grid line Line2(t), t = 0 to 4N + 2: its x, half a column left of the centres of column
    // t - 2N; the last one stands on the x of Line2(4N).
    double columnLineX(int t) const;

    // The lattice position under a point of the window: the first grid line right of x gives the
    // column, the first below y the row; beyond the last ones column 2N + 1 and row N.
    LatticePos hitTest(double x, double y) const;

private:
    int n_;
};

} // namespace lattice
