#include "palettes/colour_commands.h"

#include <optional>
#include <string>

namespace nv {

namespace {

// The dialog at `current`; nullopt when it was cancelled or the choice equals `other`.
std::optional<Colour> AskColour(SymbolRegistry& registry, Colour current, Colour other) {
    WindowSystem& ws = *registry.host.ws;
    const std::optional<Colour> chosen = ws.ChooseColour(current);
    if (!chosen) return std::nullopt;
    if ((*chosen & 0x00FFFFFF) == (other & 0x00FFFFFF)) {
        ws.Beep();
        ws.MessageBox(registry.host.mainWindow, std::string(kSameColoursTitle),
                      std::string(kSameColoursText));
        return std::nullopt;
    }
    return *chosen & 0x00FFFFFF;
}

void SetColours(SymbolState& state, Colour ink, Colour back) {
    state.textColor = ink;
    state.backColor = back;
}

}  // namespace

bool ChooseTextColour(SymbolRegistry& registry, int index) {
    const SymbolState& base = registry.Record(index).states[1];
    const std::optional<Colour> ink = AskColour(registry, base.textColor, base.backColor);
    if (!ink) return false;
    RecolourSymbol(registry, index, RecolourMode::Text, *ink, base.backColor);
    return true;
}

bool ChooseBackColour(SymbolRegistry& registry, int index) {
    const SymbolState& base = registry.Record(index).states[1];
    const std::optional<Colour> back = AskColour(registry, base.backColor, base.textColor);
    if (!back) return false;
    RecolourSymbol(registry, index, RecolourMode::Back, base.textColor, *back);
    return true;
}

void RecolourSymbol(SymbolRegistry& registry, int index, RecolourMode mode, Colour ink,
                    Colour back) {
    SymbolSlot& slot = registry.Slot(index);
    SymbolRecord& record = slot.record;
    // The old background is the one the pixels carry now, whichever colour changes: with a
    // stale value a text-colour change would paint the real background in the ink.
    const Recolouring how{mode, record.states[1].backColor & 0x00FFFFFF, back, ink};
    // Both element copies take the colours: the next rebuild copies the current state over the
    // base, and the first state is what 最初の状態に戻す brings back.
    for (int state = 0; state < 2; ++state) {
        SetColours(record.states[size_t(state)], ink, back);
        RecolourImageElements(record.states[size_t(state)].data, record.dataSize,
                              record.elementCount, how);
    }
    // A kept pre-rotation picture in its old colours would come back as a box around the
    // next rotation.
    if (record.hasImage == -1) {
        SetColours(record.states[2], ink, back);
        RecolourImageElements(record.states[2].data, record.dataSize, record.elementCount, how);
        RecolourBitmap(record.snapshot, how);
    }
    RecolourBitmap(slot.bitmap, how);
    PaintSymbolWindow(registry, index);
}

}  // namespace nv
