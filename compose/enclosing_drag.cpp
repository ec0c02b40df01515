/*
 * Handles a right-button drag over the main window. It tracks a dash-dot band, and on release it
 * opens the popup menu when there was no real drag. Otherwise it composes several touched symbol
 * windows into one, or splits the elements of a single touched symbol. Hits are the live symbol
 * windows the band touches by even one pixel, ordered so that recently pressed symbols are drawn
 * last.
 */
#include "compose/enclosing_drag.h"

#include <algorithm>
#include <cstdlib>

#include "compose/compose_hits.h"
#include "compose/drag_tracker.h"
#include "compose/split_elements.h"

namespace nv {

namespace {

constexpr Colour kBandColour = 0x000000;

bool IsSplittable(const SymbolRecord& record) {
    const SymbolState& base = record.states[1];
    // Only a symbol with several elements, no negative margin and a hasImage of 0 can be split.
    return record.elementCount > 1 && base.marginLeft >= 0 && base.marginTop >= 0 &&
           base.marginRight >= 0 && base.marginBottom >= 0 && record.hasImage == 0;
}

}  // namespace

void TrackEnclosingDrag(const ComposeHost& host, ComposeState& state) {
    WindowSystem& ws = host.Ws();
    const Point origin = MainOrigin(host);
    DragTracker drag(host, [&ws] { return ws.RightButtonDown(); });
    const Point start{drag.Start().x - origin.x, drag.Start().y - origin.y};
    EdgeRect band{start.x, start.y, start.x, start.y};
    bool dragging = false;
    DragEvent event = drag.Next();
    for (; event == DragEvent::Moved; event = drag.Next()) {
        band.right += drag.Delta().x;
        band.bottom += drag.Delta().y;
        // Once either side passes the threshold, the gesture stays a drag even if the pointer
        // comes back.
        if (std::abs(band.right - start.x) >= kDragThreshold ||
            std::abs(band.bottom - start.y) >= kDragThreshold)
            dragging = true;
        if (dragging) ShowMainFrame(host, band, FrameLine::DashDot, kBandColour);
    }
    // The frame is hidden and the main window activated however the drag ended.
    ws.HideTrackingFrame(host.mainWindow);
    ws.Activate(host.mainWindow);
    if (event == DragEvent::Cancelled) return;
    if (!dragging) {
        if (host.openPopupMenu)
            host.openPopupMenu(FindSymbolByWindow(host.Symbols(), ws.WindowAt(ws.CursorPos())));
        return;
    }
    EncloseSymbols(host, state, band);
}

void EncloseSymbols(const ComposeHost& host, const ComposeState& state, EdgeRect drag) {
    SymbolRegistry& registry = host.Symbols();
    // The band is normalised first, since a drag up or left leaves right below left.
    drag = drag.Normalised();
    const std::vector<int> hits = CollectHits(registry, drag);
    if (hits.size() > 1) {
        ComposeHits(host, hits, OrderHits(hits, state.recentSymbols));
    } else if (hits.size() == 1 && IsSplittable(registry.Record(hits[0]))) {
        SplitEnclosedElements(host, hits[0], drag);
    }
}

std::vector<int> CollectHits(SymbolRegistry& registry, EdgeRect drag) {
    std::vector<int> hits;
    for (int i = kFirstUserSymbol; i < registry.nextSymbolIndex; ++i) {
        if (!registry.IsLive(i)) continue;
        // The placement is stored first so that the window rectangle below is current.
        StoreWindowPlacement(registry, i);
        const SymbolRecord& record = registry.Record(i);
        const EdgeRect window{record.windowLeft, record.windowTop,
                              record.windowLeft + record.windowWidth - 1,
                              record.windowTop + record.windowHeight - 1};
        if (window.Touches(drag)) hits.push_back(i);
    }
    return hits;
}

std::vector<int> OrderHits(const std::vector<int>& hits, const std::vector<int>& recentSymbols) {
    std::vector<int> order;
    order.reserve(hits.size());
    const auto touched = [&](int index) {
        return std::find(recentSymbols.begin(), recentSymbols.end(), index) != recentSymbols.end();
    };
    for (int index : hits)
        if (!touched(index)) order.push_back(index);
    for (auto it = recentSymbols.rbegin(); it != recentSymbols.rend(); ++it)
        if (std::find(hits.begin(), hits.end(), *it) != hits.end()) order.push_back(*it);
    return order;
}

}  // namespace nv
