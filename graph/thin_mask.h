#pragma once
// One directional pass of border-cell thinning over a byte mask of drawn pixels.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace nv::graph {

// A byte grid indexed (row, column) from 0. The thinning pass examines rows 1..R and columns
// 1..C of it, so the grid must be at least (R + 2) x (C + 2): every examined cell then has all
// eight neighbours inside the grid.
class Mask {
  public:
    Mask() = default;
    Mask(int rows, int cols) : rows_(rows), cols_(cols), cells_(size_t(rows) * size_t(cols), 0) {}

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool Contains(int row, int col) const {
        return row >= 0 && col >= 0 && row < rows_ && col < cols_;
    }
    uint8_t& At(int row, int col) { return cells_[size_t(row) * size_t(cols_) + size_t(col)]; }
    uint8_t At(int row, int col) const { return cells_[size_t(row) * size_t(cols_) + size_t(col)]; }
    // Marks a cell as drawn; cells outside the grid are ignored.
    void Mark(int row, int col) {
        if (Contains(row, col)) At(row, col) = 1;
    }
    void Clear() { std::fill(cells_.begin(), cells_.end(), uint8_t(0)); }

  private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<uint8_t> cells_;
};

// Cell values during a pass.
inline constexpr uint8_t kCellEmpty = 0;
inline constexpr uint8_t kCellSet = 1;
inline constexpr uint8_t kCellConfirmed = 2;
inline constexpr uint8_t kCellDoomed = 3;

// Direction codes: the side a removable cell must face.
inline constexpr int kDirectionRight = 1;
inline constexpr int kDirectionUp = 2;
inline constexpr int kDirectionLeft = 3;
inline constexpr int kDirectionDown = 4;

// Removes the set cells that face an empty neighbour in `direction`, unless removing one would
// cut the remaining cells apart or shorten a line at its end. Returns whether any cell was
// examined. Rows and columns outside the grid's inner area are clamped away, never touched.
bool ThinMaskPass(Mask& mask, int rows, int cols, int direction);

}  // namespace nv::graph
