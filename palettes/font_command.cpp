#include "palettes/font_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/cp932.h"

namespace nv {

namespace {

constexpr std::array<std::string_view, 6> kIndexedFaces = {"ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝",
                                                           "MS UI Gothic",    "ＭＳ ゴシック",
                                                           "ＭＳ 明朝",       "Times New Roman"};

// The dialog's weights are 100..900 with 400 regular; the record keeps 0 for regular, which is
// what every other maker of text symbols writes and what the drawing reads as not bold.
constexpr int kRegularWeight = 400;
constexpr int kFirstBoldWeight = 600;

FontSpec DialogStart(const TextSpec& spec) {
    FontSpec font;
    font.face = spec.fontName;
    font.cellHeight = ClampFontSize(int(std::lround(spec.fontSize)));
    font.weight = spec.weight == 0 ? kRegularWeight : spec.weight;
    font.italic = spec.italic != 0;
    font.underline = spec.underline != 0;
    font.strikeOut = spec.strikeOut != 0;
    return font;
}

}  // namespace

uint8_t FontIndexOf(std::string_view face) {
    const auto found = std::find(kIndexedFaces.begin(), kIndexedFaces.end(), face);
    return found == kIndexedFaces.end() ? 0 : uint8_t(found - kIndexedFaces.begin() + 1);
}

uint8_t CharSetFor(std::string_view face, bool italic, std::string_view text) {
    const bool lowerLatin =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return face == "Times New Roman" && italic && lowerLatin ? 0 : kShiftJisCharSet;
}

bool ChooseSymbolFont(SymbolRegistry& registry, int index) {
    SymbolRecord& record = registry.Record(index);
    if (record.kind != kKindText || record.elementCount != 1) return false;
    StateData& data = record.states[1].data;
    std::optional<TextSpec> spec = TextSpecAt(data, 0);
    if (!spec) return false;
    const std::optional<FontSpec> chosen = registry.host.ws->ChooseFont(DialogStart(*spec));
    if (!chosen) return false;

    const TextSpec before = *spec;
    spec->weight = int16_t(chosen->weight >= kFirstBoldWeight ? chosen->weight : 0);
    spec->italic = chosen->italic ? 1 : 0;
    spec->underline = chosen->underline ? 1 : 0;
    spec->strikeOut = chosen->strikeOut ? 1 : 0;
    spec->fontName = FromCp932(FitToField(chosen->face, kFontNameField));
    // The dialog answers the cell height, which is already the program's font size: scaling it
    // by 72 / dpi again would shrink the text by a quarter on every visit.
    const int size = ClampFontSize(chosen->cellHeight);
    spec->fontSize = float(size);
    spec->pointSize = PointSizeFor(size, registry.host.dotsPerInch);
    spec->fontIndex = FontIndexOf(spec->fontName);
    spec->charSet = CharSetFor(spec->fontName, spec->italic != 0, spec->text);
    PutTextSpec(data, 0, *spec);
    if (RerenderTextSymbol(registry, index)) return true;
    PutTextSpec(record.states[1].data, 0, before);
    return false;
}

}  // namespace nv
