#pragma once
// The element details of a composite symbol: every element twice, as it was made and as the
// symbol shows it now, in the order of their places. Read from the record, never written.
//
// Which block holds which: making a symbol fills both states' element data alike; from then on
// every rebuild (a stretch, a new colour, a line width) rewrites the base state's elements,
// which is what the window shows, and leaves the current state's block as the symbol was made.
#include <string>
#include <vector>

#include "symbols/symbol_record.h"

namespace nv {

// Columns of one line of the table; "―" where a column does not apply.
struct DetailLine {
    std::string name;  // the text of a text element, else its kind
    std::string topLeft;
    std::string bottomRight;
    std::string font;  // face and size of a text element
    friend bool operator==(const DetailLine&, const DetailLine&) = default;
};

struct DetailRow {
    DetailLine made;     // upper line
    DetailLine current;  // lower line
    friend bool operator==(const DetailRow&, const DetailRow&) = default;
};

// The tallest table a bitmap can hold, in element rows of two lines.
inline constexpr int kDetailsRowHeight = 32;
inline constexpr int kDetailsRowsRounding = 7;
inline constexpr int kMostDetailsRows = 1022;  // 32704 pixels: a multiple of 7 under 32767

struct ElementDetails {
    std::vector<DetailRow> rows;
    // More elements than a table can hold: the rows that fit are listed, then a line "…".
    bool cut = false;
};

// Each block is walked by its own headers, up to the element count or the first header that
// does not fit; elements are paired by position. Ordered by the current element's left, then
// its top, then by place in the data.
ElementDetails ElementDetailsOf(const SymbolRecord& record);

// "詳細情報 - 合成記号数=2  上段：作成時の値  下段：現在の値"
std::string DetailsWindowTitle(const SymbolRecord& record);
// "Symbol080517_007の詳細情報"
std::string DetailsHeading(const SymbolRecord& record);

}  // namespace nv
