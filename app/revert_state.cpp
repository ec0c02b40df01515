#include "app/revert_state.h"

#include <algorithm>

#include "app/value_pages.h"
#include "compose/rebuild_at_scale.h"
#include "symbols/element_walk.h"

namespace nv {

namespace {

// The picture size the elements of `state` fill from the origin; empty when they cannot be
// walked.
Size ElementExtent(const SymbolRecord& record, const SymbolState& state) {
    Size extent;
    for (const ElementSpan& element : WalkElements(state.data, record.dataSize, record.elementCount)
                                          .value_or(std::vector<ElementSpan>{})) {
        extent.width =
            std::max(extent.width, element.header.elementX + element.header.elementWidth);
        extent.height =
            std::max(extent.height, element.header.elementY + element.header.elementHeight);
    }
    return extent;
}

}  // namespace

void RevertToFirstState(App& app, int symbol) {
    SymbolRecord& record = app.symbols.Record(symbol);
    const Size first = ElementExtent(record, record.states[0]);
    // Data that cannot be walked would leave the symbol drawn from nothing.
    if (first.width <= 0 || first.height <= 0) return;
    record.states[1].data = record.states[0].data;
    if (record.hasImage == -1) {
        DropKeptPicture(record);
        ForgetValuePageSymbol(app, ValuePage::Rotation, symbol);
    }

    if (record.kind == kKindText && record.elementCount == 1) {
        RerenderTextSymbol(app.symbols, symbol);
    } else {
        SymbolState& base = record.states[1];
        base.bitmapWidth = int16_t(first.width);
        base.bitmapHeight = int16_t(first.height);
        RedrawSymbol(app.symbols, symbol);
    }
    if (app.graph.boundSymbol == symbol) graph::OpenGraphWindow(app.graph, app.symbols, symbol);
}

}  // namespace nv
