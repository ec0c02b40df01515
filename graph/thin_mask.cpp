#include "graph/thin_mask.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace nv::graph {
namespace {

// Neighbourhood patterns that keep a cell: "0" must be empty, and at least one "x" and one
// "y" neighbour must be set, that is the cell joins two groups that would fall apart without
// it. Positions: upper-left, upper, upper-right, left, right, lower-left, lower, lower-right.
constexpr std::array<std::string_view, 6> adjacencyPatterns = {
    "xxx00yyy", "x0yxyx0y", "xxxx0x0y", "x0yx0xxx", "y0x0xxxx", "xxx0xy0x",
};

constexpr std::array<int, 8> kNeighbourRow = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr std::array<int, 8> kNeighbourCol = {-1, 0, 1, -1, 1, -1, 0, 1};

bool Matches(std::string_view pattern, const std::array<bool, 8>& set) {
    bool anyX = false;
    bool anyY = false;
    for (size_t i = 0; i < 8; ++i) {
        switch (pattern[i]) {
            case '0':
                if (set[i]) return false;
                break;
            case 'x':
                anyX = anyX || set[i];
                break;
            case 'y':
                anyY = anyY || set[i];
                break;
            default:
                break;
        }
    }
    return anyX && anyY;
}

bool CellStays(const Mask& mask, int row, int col) {
    std::array<bool, 8> set{};
    int count = 1;
    for (size_t i = 0; i < 8; ++i) {
        set[i] = mask.At(row + kNeighbourRow[i], col + kNeighbourCol[i]) != kCellEmpty;
        count += set[i] ? 1 : 0;
    }
    if (count == 2) return true;  // an end point: thinning must not shorten the line
    return std::any_of(adjacencyPatterns.begin(), adjacencyPatterns.end(),
                       [&](std::string_view p) { return Matches(p, set); });
}

}  // namespace

bool ThinMaskPass(Mask& mask, int rows, int cols, int direction) {
    if (direction < kDirectionRight || direction > kDirectionDown) return false;
    rows = std::min(rows, mask.Rows() - 2);
    cols = std::min(cols, mask.Cols() - 2);
    const int facingRow = direction == kDirectionUp ? -1 : direction == kDirectionDown ? 1 : 0;
    const int facingCol = direction == kDirectionLeft ? -1 : direction == kDirectionRight ? 1 : 0;

    bool examined = false;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (mask.At(r, c) != kCellSet) continue;
            if (mask.At(r + facingRow, c + facingCol) != kCellEmpty) continue;
            examined = true;
            mask.At(r, c) = CellStays(mask, r, c) ? kCellConfirmed : kCellDoomed;
        }
    }
    if (!examined) return false;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (mask.At(r, c) == kCellDoomed) mask.At(r, c) = kCellEmpty;
        }
    }
    return true;
}

}  // namespace nv::graph
