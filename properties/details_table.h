#pragma once
// The element details table: two lines per element, upper as made and lower as shown now, in
// rows of 32 pixels; the table's height is a whole number of seven-row pages.
#include "platform/bitmap.h"
#include "properties/element_details.h"

namespace nv {

inline constexpr int kDetailsTableWidth = 518;
inline constexpr int kDetailsLineHeight = kDetailsRowHeight / 2;

// Left edges of the columns in the table, for the headings above it.
struct DetailsColumns {
    int name = 4;
    int topLeft = 146;
    int from = 240;
    int bottomRight = 270;
    int font = 366;
};
inline constexpr DetailsColumns kDetailsColumns{};

// 32 pixels for every row listed (and for the line "…" of a cut table), rounded up to a
// multiple of 7 rows, 7 at least.
int DetailsTableHeight(const ElementDetails& details);
Bitmap DrawDetailsTable(const ElementDetails& details);

}  // namespace nv
