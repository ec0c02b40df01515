/*
 * Builds the rows of the element details table from a symbol record. The element blocks of
 * states[0] (as made) and states[1] (current) are walked separately, and their elements are paired
 * by index. The pairs are then sorted by place, and each side of a pair becomes a DetailLine. A
 * side with no element at that index becomes a line of "―" in every column. The pairs hold
 * pointers into the two walked vectors, which live until ElementDetailsOf returns.
 */
#include "properties/element_details.h"

#include <algorithm>
#include <optional>

#include "symbols/element_walk.h"
#include "symbols/status_numbers.h"

namespace nv {

namespace {

constexpr std::string_view kNotApplicable = "―";

struct Pair {
    const ElementSpan* made = nullptr;
    const ElementSpan* current = nullptr;
    // The current element decides the place when there is one; otherwise the made element does.
    const ElementHeader& Key() const { return (current ? current : made)->header; }
};

DetailLine LineOf(const StateData& data, const ElementSpan* element) {
    DetailLine line{std::string(kNotApplicable), std::string(kNotApplicable),
                    std::string(kNotApplicable), std::string(kNotApplicable)};
    if (!element) return line;
    const ElementHeader& h = element->header;
    line.topLeft = CornerText(h.elementX, h.elementY);
    // The bottom-right corner is the last pixel inside the element: x 10 with width 5 gives 14.
    line.bottomRight =
        CornerText(h.elementX + h.elementWidth - 1, h.elementY + h.elementHeight - 1);
    switch (h.elementKind) {
        case kKindText:
            line.name = "テキスト";
            // Only a payload inside the element itself is its text; a shorter element is damaged.
            if (h.elementSize >= int32_t(kTextElementSize)) {
                // When the payload cannot be read, the name stays the kind word and the font stays
                // "―".
                if (const std::optional<TextSpec> spec = TextSpecAt(data, element->offset)) {
                    line.name = spec->text;
                    line.font = spec->fontName + " " + FontSizeText(spec->fontSize);
                }
            }
            break;
        case kKindImage:
            line.name = "イメージ";
            break;
        case kKindGraph:
            line.name = "グラフ";
            break;
        default:
            line.name = std::string(kNotApplicable);
            break;
    }
    return line;
}

}  // namespace

ElementDetails ElementDetailsOf(const SymbolRecord& record) {
    const StateData& madeData = record.states[0].data;
    const StateData& currentData = record.states[1].data;
    const std::vector<ElementSpan> made =
        WalkSoundElements(madeData, record.dataSize, record.elementCount);
    const std::vector<ElementSpan> current =
        WalkSoundElements(currentData, record.dataSize, record.elementCount);

    // There are as many pairs as the longer block has elements; the shorter block leaves nullptr
    // on its side for the rest.
    std::vector<Pair> pairs(std::max(made.size(), current.size()));
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i < made.size()) pairs[i].made = &made[i];
        if (i < current.size()) pairs[i].current = &current[i];
    }
    // The sort is stable, so pairs at the same place keep their index order.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        const ElementHeader &ka = a.Key(), &kb = b.Key();
        if (ka.elementX != kb.elementX) return ka.elementX < kb.elementX;
        return ka.elementY < kb.elementY;
    });

    ElementDetails details;
    size_t listed = pairs.size();
    // With 1023 pairs or more, only 1021 are listed; adding the "…" line makes 1022 lines, which
    // rounds to exactly kMostDetailsRows rows.
    if (listed > size_t(kMostDetailsRows)) {
        listed = size_t(kMostDetailsRows) - 1;  // the last row says that more follow
        details.cut = true;
    }
    details.rows.reserve(listed);
    for (size_t i = 0; i < listed; ++i) {
        details.rows.push_back(
            {LineOf(madeData, pairs[i].made), LineOf(currentData, pairs[i].current)});
    }
    return details;
}

std::string DetailsWindowTitle(const SymbolRecord& record) {
    return "詳細情報 - 合成記号数=" + std::to_string(record.elementCount) + "  上段：作成時の値" +
           "  下段：現在の値";
}

std::string DetailsHeading(const SymbolRecord& record) { return record.symbolName + "の詳細情報"; }

}  // namespace nv
