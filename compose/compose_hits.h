#pragma once
// Building one composite symbol from the symbol windows an enclosing drag touched.
#include <optional>
#include <vector>

#include "compose/compose_host.h"
#include "platform/bitmap.h"

namespace nv {

// The part of a symbol's bitmap its window shows: where it stands in the window and where it
// starts in the bitmap. `cut` when the window cuts the bitmap (a negative margin).
struct ContentArea {
    Rect inWindow;
    Point source;
    bool cut = false;
};

// nullopt when the window shows nothing of the bitmap (a window-only resize can leave it so).
std::optional<ContentArea> ContentRect(const SymbolSlot& slot);

// A composite as it is assembled: the picture, the element data of all its parts and what
// follows from their colours and kinds.
struct Composite {
    Bitmap canvas;
    Point origin;        // the canvas's top-left in main-window pixels
    StateData elements;  // the new symbol's element data
    int elementCount = 0;
    uint8_t kind = 0;
    Colour textColor = 0;
    Colour backColor = 0;
    bool textColorsDiffer = false;
    bool backColorsDiffer = false;
    // A part was rotated, cut by its window or has element data that cannot be walked: the
    // composite becomes one flat image instead.
    bool needsFlatImage = false;
};

// Puts the elements of `source`'s base state, moved by (dx, dy), at the end of the composite;
// image pixels of the source's back colour take the composite's. False (nothing added) when the
// source's element data cannot be walked.
bool AppendElements(Composite& composite, const SymbolRecord& source, int dx, int dy);

// The composite of `hits` (index order: the box and the colours) drawn in `drawOrder` (later
// ones on top). The hits' placements must be stored. nullopt when no hit shows anything.
std::optional<Composite> BuildComposite(const SymbolRegistry& registry,
                                        const std::vector<int>& hits,
                                        const std::vector<int>& drawOrder);

// Makes the composite symbol window (or the flat image symbol); answers its index, nullopt
// when nothing was made.
std::optional<int> ComposeHits(const ComposeHost& host, const std::vector<int>& hits,
                               const std::vector<int>& drawOrder);

}  // namespace nv
