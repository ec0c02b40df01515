/*
 * Tests ThinMaskPass, one pass of mask thinning in a single direction. Masks are written as text
 * pictures, and MaskFrom and Picture convert between picture and mask, so each case compares the
 * whole grid. Every pass is given the grid size less two in rows and columns, which keeps the
 * outer ring out of the examined area. The value a pass returns says whether it examined any cell.
 * In the expected pictures, cells a pass keeps as part of the skeleton are left at 2, and later
 * passes leave them as they are.
 */
#include "graph/thin_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv::graph {
namespace {

// Pictures of a mask: '.' empty, '#' set (1), or a digit for the cell value. The outer ring of
// every picture is the border the pass never examines.
Mask MaskFrom(const std::vector<std::string>& rows) {
    // The mask is sized from the picture's first row, so all rows must be that wide.
    Mask mask(int(rows.size()), int(rows.front().size()));
    for (int r = 0; r < mask.Rows(); ++r) {
        for (int c = 0; c < mask.Cols(); ++c) {
            const char ch = rows[size_t(r)][size_t(c)];
            // For example '#' gives 1, '.' gives 0 and '2' gives 2.
            mask.At(r, c) = ch == '#' ? 1 : ch == '.' ? 0 : uint8_t(ch - '0');
        }
    }
    return mask;
}

std::vector<std::string> Picture(const Mask& mask) {
    std::vector<std::string> rows;
    for (int r = 0; r < mask.Rows(); ++r) {
        std::string row;
        for (int c = 0; c < mask.Cols(); ++c)
            row += mask.At(r, c) == 0 ? '.' : char('0' + mask.At(r, c));
        rows.push_back(row);
    }
    return rows;
}

struct ThinCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<int> directions;  // one pass per entry
    std::vector<std::string> after;
    // The value returned by the last pass in the case.
    bool lastExamined;
};

TEST(ThinMaskPass, FollowsTheNeighbourhoodRules) {
    // In these cases a one-thick line ends with its end cells at 2 and its middle cell at 1
    // (".212."), and a mask holding only 2s gives the pass nothing to examine, so it returns
    // false.
    const std::vector<ThinCase> cases = {
        {"two-thick horizontal line loses its right end cells",
         {".......", ".#####.", ".#####.", "......."},
         {kDirectionRight},
         {".......", ".1111..", ".1111..", "......."},
         true},
        {"two-thick horizontal line loses its left end cells",
         {".......", ".#####.", ".#####.", "......."},
         {kDirectionLeft},
         {".......", "..1111.", "..1111.", "......."},
         true},
        {"two-wide vertical line keeps only its left column, confirmed by the left pass",
         {"....", ".##.", ".##.", ".##.", ".##.", "...."},
         {kDirectionRight, kDirectionLeft},
         {"....", ".2..", ".2..", ".2..", ".2..", "...."},
         true},
        {"isolated cell is removed",
         {"...", ".#.", "..."},
         {kDirectionRight},
         {"...", "...", "..."},
         true},
        {"end points of a thin line stay and are not examined again",
         {".....", ".###.", "....."},
         {kDirectionRight, kDirectionLeft},
         {".....", ".212.", "....."},
         true},
        {"a diagonal keeps its middle cell through the upper-left/lower-right pattern",
         {".....", ".#...", "..#..", "...#.", "....."},
         {kDirectionRight},
         {".....", ".2...", "..2..", "...2.", "....."},
         true},
        {"an upward pass takes the whole top row of a solid block",
         {".....", ".###.", ".###.", ".###.", "....."},
         {kDirectionUp},
         {".....", ".....", ".111.", ".111.", "....."},
         true},
        {"a pass that finds no border cell changes nothing",
         {"....", ".22.", "...."},
         {kDirectionRight},
         {"....", ".22.", "...."},
         false},
    };
    for (const ThinCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mask mask = MaskFrom(c.before);
        bool examined = false;
        for (int direction : c.directions) {
            // Each pass replaces examined, so only the last pass's answer is checked; rows - 2 and
            // cols - 2 are the interior inside the border ring.
            examined = ThinMaskPass(mask, mask.Rows() - 2, mask.Cols() - 2, direction);
        }
        EXPECT_EQ(Picture(mask), c.after);
        EXPECT_EQ(examined, c.lastExamined);
    }
}

TEST(ThinMaskPass, ClampsTheExaminedAreaToTheGrid) {
    Mask mask = MaskFrom({"...", ".#.", "..."});
    // Asking for more rows and columns than the grid has must not reach outside it.
    EXPECT_TRUE(ThinMaskPass(mask, 100, 100, kDirectionRight));
    EXPECT_EQ(Picture(mask), (std::vector<std::string>{"...", "...", "..."}));
    // With direction 7 over a 1 by 1 area of the now empty mask, the pass examines nothing and
    // returns false.
    EXPECT_FALSE(ThinMaskPass(mask, 1, 1, 7));
}

}  // namespace
}  // namespace nv::graph
