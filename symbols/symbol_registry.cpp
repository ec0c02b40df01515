/*
 * Keeps one slot per symbol index and runs the steps that make, repaint, find and delete symbol
 * windows. A new symbol goes through MakeSymbol: the record is put in slot nextSymbolIndex, and
 * CreateSymbolWindow counts it. The finish step then draws it and advances nextSymbolIndex; for
 * AddSymbol that step is SetKindName, MakeSymbolName and FinishSymbol. A failure before that point
 * rolls the registry back through a RegistryMark. onCountChanged hears of each creation, deletion
 * and rollback that changes symbolWindowCount, but not of ReleaseAllSymbols, which zeroes the
 * count silently.
 */
#include "symbols/symbol_registry.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <stdexcept>

#include "platform/cp932.h"
#include "platform/files.h"

namespace nv {

namespace {

// Every user-facing error goes through here: a beep first, then a message box owned by the main
// window.
void Complain(SymbolRegistry& registry, std::string_view title, std::string_view text) {
    WindowSystem* ws = registry.host.ws;
    ws->Beep();
    ws->MessageBox(registry.host.mainWindow, std::string(title), std::string(text));
}

void ReportCount(SymbolRegistry& registry) {
    // The callback is optional; with none set, the count changes without anyone being told.
    if (registry.host.onCountChanged) registry.host.onCountChanged(registry.symbolWindowCount);
}

// A registry with no main window makes no symbol windows, but its slots still go live and are
// counted.
bool HasWindows(const SymbolRegistry& registry) { return registry.host.mainWindow != kNoWindow; }

// Frees what a slot owns besides its record fields; a dead slot's record stays readable.
void ReleaseSlot(SymbolRegistry& registry, SymbolSlot& slot) {
    // Each state's data is swapped with an empty StateData, so the old contents are destroyed
    // along with the temporary.
    for (SymbolState& state : slot.record.states) StateData().swap(state.data);
    slot.record.snapshot = Bitmap();
    slot.bitmap = Bitmap();
    if (slot.window != kNoWindow) registry.host.ws->Destroy(slot.window);
    slot.window = kNoWindow;
    slot.live = false;
}

// What making a symbol changes in the registry before the symbol is finished, so that a maker
// that fails halfway can put everything back.
struct RegistryMark {
    // nextSymbolIndex here is also the slot being filled, which is how AbandonSymbol knows which
    // slot to clear.
    int nextSymbolIndex = 0;
    int symbolWindowCount = 0;
    int symbolNameSerial = 0;
    int curSym = 0;
};

RegistryMark MarkRegistry(const SymbolRegistry& registry) {
    return {registry.nextSymbolIndex, registry.symbolWindowCount, registry.symbolNameSerial,
            registry.curSym};
}

void AbandonSymbol(SymbolRegistry& registry, const RegistryMark& before) {
    const int index = before.nextSymbolIndex;
    if (index >= 0 && size_t(index) < registry.slots.size()) {
        SymbolSlot& slot = registry.slots[size_t(index)];
        ReleaseSlot(registry, slot);
        // Reset to a default slot so a later maker finds it empty; the table keeps its grown size.
        slot = SymbolSlot();
    }
    registry.nextSymbolIndex = index;
    registry.symbolNameSerial = before.symbolNameSerial;
    registry.curSym = before.curSym;
    // Restored and reported only when CreateSymbolWindow had already counted the window, so the
    // app hears only of real changes.
    if (registry.symbolWindowCount != before.symbolWindowCount) {
        registry.symbolWindowCount = before.symbolWindowCount;
        ReportCount(registry);
    }
}

}  // namespace

SymbolRegistry::SymbolRegistry(SymbolHost hostIn)
    : host(std::move(hostIn)), slots(kFirstUserSymbol) {
    assert(host.ws);
}

SymbolSlot& SymbolRegistry::Slot(int index) {
    // A caller's bug, not the user's: it goes to the program-wide handler instead of growing
    // the table without bound.
    if (index < 0 || index > kMaxSymbolIndex) throw std::out_of_range("symbol index");
    // Growing to index + 1 can reallocate slots, so a SymbolSlot reference taken before a call
    // with a larger index may no longer be valid.
    if (size_t(index) >= slots.size()) slots.resize(size_t(index) + 1);
    return slots[size_t(index)];
}

bool SymbolRegistry::IsLive(int index) const {
    if (index < 0 || size_t(index) >= slots.size()) return false;
    const SymbolSlot& slot = slots[size_t(index)];
    if (!slot.live) return false;
    // A live slot with no window counts as live. With a window, the window system must still know
    // it, so a window destroyed elsewhere makes the slot dead here even though live is still set.
    return slot.window == kNoWindow || host.ws->Exists(slot.window);
}

void ReportAllocationFailure(SymbolRegistry& registry) {
    Complain(registry, kHeapErrorTitle, kHeapErrorText);
}

bool CheckIndexAvailable(SymbolRegistry& registry) {
    // Example: with nextSymbolIndex 32767 this passes. Once that symbol is made the index is
    // 32768, and every later maker stops here.
    if (registry.nextSymbolIndex >= 0 && registry.nextSymbolIndex <= kMaxSymbolIndex) return true;
    Complain(registry, kIndicesUsedUpTitle, kIndicesUsedUpText);
    return false;
}

std::optional<int> NewTextSymbol(SymbolRegistry& registry, std::string_view utf8Text) {
    TextRenderInputs inputs;
    // Size, weight and face keep TextRenderInputs' defaults; only the text and colours come from
    // the registry.
    inputs.text = std::string(utf8Text);
    inputs.textColor = registry.defaultTextColor;
    inputs.backColor = registry.defaultBackColor;
    return NewTextSymbol(registry, inputs);
}

std::optional<int> NewTextSymbol(SymbolRegistry& registry, const TextRenderInputs& inputs,
                                 uint8_t sourceKind, int16_t sourceItem) {
    if (inputs.text.empty()) return std::nullopt;
    // Stored, such a character would become "?" without a word.
    if (const std::string lacking = FirstCharacterCp932Lacks(inputs.text); !lacking.empty()) {
        Complain(registry, kUnusableCharacterTitle, std::string(kUnusableCharacterText) + lacking);
        return std::nullopt;
    }
    // Checked before rendering so that no bitmap is built when no index is left; MakeSymbol checks
    // again.
    if (!CheckIndexAvailable(registry)) return std::nullopt;
    std::optional<TextSymbol> symbol;
    try {
        // Only std::bad_alloc is caught; any other exception from building reaches the caller.
        symbol = BuildTextSymbol(inputs, registry.host.dotsPerInch, "", sourceKind, sourceItem);
    } catch (const std::bad_alloc&) {
        ReportAllocationFailure(registry);
        return std::nullopt;
    }
    if (!symbol) return std::nullopt;
    return AddSymbol(registry, std::move(symbol->record), std::move(symbol->bitmap), sourceKind,
                     sourceItem);
}

std::optional<int> AddSymbol(SymbolRegistry& registry, SymbolRecord record, Bitmap picture,
                             uint8_t sourceKind, int16_t sourceItem, bool composed) {
    if (picture.Empty()) return std::nullopt;
    // The lambda moves the captured picture into FinishSymbol. The order matters: SetKindName sets
    // currentTag, which MakeSymbolName reads.
    return MakeSymbol(registry, std::move(record), [&](int index) {
        SetKindName(registry, index);
        MakeSymbolName(registry, index);
        FinishSymbol(registry, index, std::move(picture), sourceKind, sourceItem, composed);
        return true;
    });
}

std::optional<int> MakeSymbol(SymbolRegistry& registry, SymbolRecord record,
                              const std::function<bool(int index)>& finish) {
    if (!CheckIndexAvailable(registry)) return std::nullopt;
    const int index = registry.nextSymbolIndex;
    const RegistryMark before = MarkRegistry(registry);
    try {
        // StoreWindowPlacement overwrites this position later when a real window exists.
        record.windowLeft = kNewSymbolX;
        record.windowTop = kNewSymbolY;
        // The record is stored before the window is made, because CreateSymbolWindow reads
        // states[0].backColor from the slot.
        registry.Slot(index).record = std::move(record);
        registry.curSym = index;
        // finish runs only after the window step succeeded; both failing paths restore the mark.
        if (CreateSymbolWindow(registry, index) && finish(index)) return index;
        AbandonSymbol(registry, before);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // The rollback comes before the message box, so the registry is already restored while the
        // message is shown.
        AbandonSymbol(registry, before);
        ReportAllocationFailure(registry);
        return std::nullopt;
    }
}

bool CreateSymbolWindow(SymbolRegistry& registry, int index) {
    // Checked here so that an out-of-range index answers false rather than raising Slot's
    // std::out_of_range.
    if (index < 0 || index > kMaxSymbolIndex) return false;
    SymbolSlot& slot = registry.Slot(index);
    if (HasWindows(registry)) {
        // Made at the minimum side; PaintSymbolWindow later sets the real client size.
        slot.window = registry.host.ws->CreateChild(
            registry.host.mainWindow, {kNewSymbolX, kNewSymbolY, kMinWindowSide, kMinWindowSide},
            slot.record.states[0].backColor);
        if (registry.host.dropCode != 0)
            registry.host.ws->SetDropCode(slot.window, registry.host.dropCode);
    }
    slot.live = true;
    slot.record.libraryFlag0 = 0;
    slot.record.states[1].windowSizeOnly = 0;
    ++registry.symbolWindowCount;
    ReportCount(registry);
    return true;
}

void SetKindName(SymbolRegistry& registry, int index) {
    SymbolRecord& record = registry.Record(index);
    // currentTag is registry-wide, so SetKindName must run just before MakeSymbolName for the same
    // symbol.
    registry.currentTag = std::string(KindTag(record.kind));
    record.kindName = std::string(KindName(record.kind));
}

void MakeSymbolName(SymbolRegistry& registry, int index) {
    std::string name = GeneratedSymbolName(registry.currentTag, registry.host.dateYYMMDD,
                                           registry.symbolNameSerial);
    // Example: serial 1 names this symbol and leaves 2 for the next; AbandonSymbol puts it back to
    // 1 if the maker fails.
    ++registry.symbolNameSerial;
    SymbolSlot& slot = registry.Slot(index);
    slot.defaultImageFile = UserDataFolder() + name + ".bmp";
    slot.record.symbolName = std::move(name);
}

void PaintSymbolWindow(SymbolRegistry& registry, int index) {
    SymbolSlot& slot = registry.Slot(index);
    WindowSystem* ws = registry.host.ws;
    // Windowless: nothing to draw, and the bitmap stays only in the slot.
    if (slot.window == kNoWindow) return;
    const SymbolState& state = slot.record.states[0];
    ws->SetClientSize(slot.window, state.WindowWidth(), state.WindowHeight());
    ws->SetBackColour(slot.window, state.backColor);
    Bitmap& surface = ws->Surface(slot.window);
    // The whole surface gets the back colour first, so the margins around the copied bitmap show
    // it.
    surface.Fill(state.backColor);
    surface.CopyFrom(slot.bitmap, {0, 0, slot.bitmap.Width(), slot.bitmap.Height()},
                     state.marginLeft, state.marginTop);
    ws->Repaint(slot.window);
}

void FinishSymbol(SymbolRegistry& registry, int index, Bitmap bitmap, uint8_t sourceKind,
                  int16_t sourceItem, bool composed) {
    SymbolSlot& slot = registry.Slot(index);
    // The dimensions are read here, before the move on the next line takes the bitmap.
    FinishRecord(slot.record, bitmap.Dimensions(), sourceKind, sourceItem, composed);
    slot.bitmap = std::move(bitmap);
    PaintSymbolWindow(registry, index);
    if (slot.window != kNoWindow) registry.host.ws->Show(slot.window);
    // Stored after the window is sized and shown, so the frame rect read is the final one.
    StoreWindowPlacement(registry, index);
    // Advancing last is what commits the index; a rollback before this point leaves the index free
    // for the next maker.
    ++registry.nextSymbolIndex;
}

void StoreWindowPlacement(SymbolRegistry& registry, int index) {
    SymbolSlot& slot = registry.Slot(index);
    SymbolRecord& record = slot.record;
    WindowSystem* ws = registry.host.ws;
    // Windowless: left and top keep what MakeSymbol set, and the size comes from states[0].
    if (!HasWindows(registry) || slot.window == kNoWindow) {
        record.windowWidth = int16_t(record.states[0].WindowWidth());
        record.windowHeight = int16_t(record.states[0].WindowHeight());
        return;
    }
    const Rect window = ws->FrameRect(slot.window);
    const Rect main = ws->FrameRect(registry.host.mainWindow);
    // Relative to the main window's frame. Example: a frame at (400, 300) with the main frame at
    // (100, 50) gives left 300 and top 250.
    record.windowLeft = window.x - main.x;
    record.windowTop = window.y - main.y;
    record.windowWidth = int16_t(window.width);
    record.windowHeight = int16_t(window.height);
}

std::optional<TextRenderInputs> LoadTextSpec(const SymbolRegistry& registry, int index) {
    if (index < 0 || size_t(index) >= registry.slots.size()) return std::nullopt;
    return TextInputsOf(registry.slots[size_t(index)].record);
}

bool RerenderTextSymbol(SymbolRegistry& registry, int index) {
    const std::optional<TextRenderInputs> inputs = LoadTextSpec(registry, index);
    if (!inputs) return false;
    TextSymbolRendering rendering = RenderTextSymbol(*inputs);
    if (rendering.bitmap.Empty()) return false;
    SymbolSlot& slot = registry.Slot(index);
    // Source kind and item are kept from the base state's first element; with none, a default
    // ElementHeader supplies them.
    const ElementHeader made =
        ElementHeaderAt(slot.record.states[1].data, 0).value_or(ElementHeader{});
    FinishRecord(slot.record, rendering.bitmap.Dimensions(), made.sourceKind, made.sourceItem);
    slot.bitmap = std::move(rendering.bitmap);
    PaintSymbolWindow(registry, index);
    // nextSymbolIndex and the window count are untouched: only the picture and placement change.
    StoreWindowPlacement(registry, index);
    return true;
}

int FindSymbolByWindow(const SymbolRegistry& registry, WindowId window) {
    // 0 can mean "none" because it is a work slot, never a user symbol.
    if (window == kNoWindow) return 0;
    // Bounded both ways: indices at or past nextSymbolIndex are not finished symbols, and slots
    // may be shorter than that.
    const int end = std::min(registry.nextSymbolIndex, int(registry.slots.size()));
    for (int i = kFirstUserSymbol; i < end; ++i)
        if (registry.slots[size_t(i)].window == window && registry.IsLive(i)) return i;
    return 0;
}

void DeleteSymbolWindow(SymbolRegistry& registry, int index) {
    if (index < 0 || size_t(index) >= registry.slots.size()) return;
    SymbolSlot& slot = registry.slots[size_t(index)];
    // A dead slot is ignored, so deleting the same symbol twice lowers the count only once.
    if (!slot.live) return;
    --registry.symbolWindowCount;
    ReportCount(registry);
    // The count is reported and the app is called before the release, so the callback still finds
    // the window and the record.
    if (registry.host.onSymbolDeleted) registry.host.onSymbolDeleted(index);
    // Looked up again rather than reusing slot: a resize of slots inside the callback would leave
    // that reference dangling.
    ReleaseSlot(registry, registry.slots[size_t(index)]);
}

void DeleteAllSymbolWindows(SymbolRegistry& registry) {
    // Runs only up to nextSymbolIndex, so the work slots below kFirstUserSymbol are left alone.
    for (int i = kFirstUserSymbol; i < registry.nextSymbolIndex; ++i)
        if (size_t(i) < registry.slots.size() && registry.slots[size_t(i)].live)
            DeleteSymbolWindow(registry, i);
}

int SymbolWindowCount(const SymbolRegistry& registry) { return registry.symbolWindowCount; }

void ReleaseAllSymbols(SymbolRegistry& registry) {
    // Every slot is released, the work slots included, and the count is zeroed without calling
    // onCountChanged.
    for (SymbolSlot& slot : registry.slots) ReleaseSlot(registry, slot);
    registry.symbolWindowCount = 0;
}

}  // namespace nv
