#pragma once
// The properties page of the explanation panel: what a symbol is made of, read from its record
// and never written. The values are worked out first and drawn after, so the panel can tell
// whether a change of the symbol changed what its page shows.
#include <array>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "symbols/symbol_record.h"

namespace nv {

inline constexpr std::string_view kPropertiesTitleSuffix = "のプロパティ";
inline constexpr Colour kPropertiesLinkColour = 0xFF0000;  // blue

// The texts the page writes beside its labels.
struct PropertiesValues {
    std::string windowSize;                 // " 40 x 30 ﾋﾟｸｾﾙ"
    std::string frameSize;                  // the base state's picture
    std::string framePosition;              // " ( 2 , 2 )": where the picture stands in the window
    std::array<std::string, 3> textColour;  // "= 86", "= 52", "= 18" after R, G, B
    std::array<std::string, 3> backColour;
    std::string kindName;
    // A simple text symbol: its font size and that size in points, "22 ／ 16".
    std::optional<std::string> fontSize;
    // Any symbol not made of exactly one element: the count, with the details link below it.
    std::optional<std::string> elementCount;
    friend bool operator==(const PropertiesValues&, const PropertiesValues&) = default;
};

PropertiesValues PropertiesValuesOf(const SymbolRecord& record, int dotsPerInch);

struct PropertiesDrawing {
    int height = 0;  // the page's length, for scrolling
    Rect link;       // the details link in page coordinates; empty when the page has none
};

// Draws the page from its top into `page` (filled with the page colour first).
PropertiesDrawing DrawPropertiesPage(Bitmap& page, const PropertiesValues& values);

}  // namespace nv
