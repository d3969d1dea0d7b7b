/*
 * Keeps one integer per board cell in a single vector; reset must set the size before cells are
 * addressed.
 */
#pragma once

#include <vector>

namespace chipchain {

// A board-sized table of integers addressed as (row, column), row-major like the cell index.
class CellGrid {
public:
    void reset(int rows, int cols)
    {
        rows_ = rows > 0 ? rows : 0;
        cols_ = cols > 0 ? cols : 0;
        values_.assign(static_cast<std::size_t>(rows_ * cols_), 0);
    }
    // Zeroes the values but keeps the dimensions.
    void clear() { values_.assign(values_.size(), 0); }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    // Callers test contains first where a neighbour may lie off the board: with 12 columns, (0,
    // 12) would address (1, 0).
    int& operator()(int row, int col) { return values_[index(row, col)]; }
    int operator()(int row, int col) const { return values_[index(row, col)]; }

private:
    std::size_t index(int row, int col) const { return static_cast<std::size_t>(row * cols_ + col); }
    int rows_ = 0;
    int cols_ = 0;
    std::vector<int> values_;
};

} // namespace chipchain
