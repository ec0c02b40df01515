#pragma once
// The registry of symbol windows: one slot per symbol index, holding the record, the bitmap and
// the window. Indices 0..4 are work slots; user symbols start at 5. Indices only grow and are
// never reused in one run; the tables grow with them up to kMaxSymbolIndex.
//
// For the app:
//   - Enter in the input box / the green arrow: NewTextSymbol(registry, text).
//   - The title and the "alldel" picture: onCountChanged(count) runs after every creation and
//     deletion; the app rewrites the title and repaints picture 21 or 22.
//   - onSymbolDeleted(index) runs while a symbol is deleted, before its window goes: the app
//     closes the graph information window or clears the explanation text that belong to it.
//   - Menu item 10: the app asks "作成した全ての記号ウィンドウを削除しますか", then calls
//     DeleteAllSymbolWindows.
//   - The status bar: SymbolStatusTexts(registry, index) gives the five part texts.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/window_system.h"
#include "symbols/record_building.h"
#include "symbols/saved_file_names.h"
#include "symbols/symbol_record.h"
#include "symbols/text_render.h"

namespace nv {

inline constexpr int kFirstUserSymbol = 5;
inline constexpr int kCanvasSlot = 2;
inline constexpr int kScratchSlot3 = 3;
inline constexpr int kScratchSlot4 = 4;
inline constexpr int kMaxSymbolIndex = 32767;  // indices are 16-bit

inline constexpr std::string_view kHeapErrorTitle = "HEAP ERROR";
inline constexpr std::string_view kHeapErrorText = "合成記号を作成する事が出来ません。";
inline constexpr std::string_view kIndicesUsedUpTitle = "記号ウィンドウの作成";
// A text with a character the symbol's record (CP932) cannot hold: the text followed by it.
inline constexpr std::string_view kUnusableCharacterTitle = "記号ウィンドウの作成";
inline constexpr std::string_view kUnusableCharacterText = "この文字は使えません: ";
inline constexpr std::string_view kIndicesUsedUpText =
    "記号ウィンドウの番号を使い切りました。これ以上記号ウィンドウを作成できません。"
    "プログラムを起動し直して下さい。";

struct SymbolHost {                     // what the registry needs from the program around it
    WindowSystem* ws = nullptr;         // never null: the desktop's, the batch's headless one
    WindowId mainWindow = kNoWindow;    // symbol windows are its children; none: no windows
    WindowId canvasWindow = kNoWindow;  // hidden work window (form FORM2); may be kNoWindow
    std::function<void(int count)> onCountChanged{};   // app: rewrite the title, swap "alldel"
    std::function<void(int index)> onSymbolDeleted{};  // app: close what belongs to the symbol
    std::string dateYYMMDD{};  // today's date taken at start-up, for generated names
    int dropCode = 0;          // raised when files are dropped on a symbol window; 0: none
    int dotsPerInch = 96;
};

struct SymbolSlot {
    SymbolRecord record;
    Bitmap bitmap;
    WindowId window = kNoWindow;
    bool live = false;             // from creation until the window is destroyed
    std::string defaultImageFile;  // generated name + ".bmp" in the data folder
};

struct SymbolRegistry {
    // `hostIn.ws` must be set.
    explicit SymbolRegistry(SymbolHost hostIn);

    SymbolHost host;
    std::vector<SymbolSlot> slots;  // grows with nextSymbolIndex
    int nextSymbolIndex = kFirstUserSymbol;
    int symbolWindowCount = 0;
    int symbolNameSerial = 1;
    int curSym = 0;
    std::string currentTag;  // set by SetKindName, used by MakeSymbolName
    Colour defaultTextColor = 0x000000;
    Colour defaultBackColor = 0xFFFFFF;
    SavedFileNames savedFileNames;

    // The slot of `index`, growing the table when needed; std::out_of_range outside
    // 0..kMaxSymbolIndex.
    SymbolSlot& Slot(int index);
    SymbolRecord& Record(int index) { return Slot(index).record; }
    bool IsLive(int index) const;
};

// ---- making symbols -------------------------------------------------------------------------
// Beeps and says so when no index is left; true when `nextSymbolIndex` can still be handed out.
bool CheckIndexAvailable(SymbolRegistry& registry);
// Beep + the "HEAP ERROR" message: a new symbol could not be held in memory.
void ReportAllocationFailure(SymbolRegistry& registry);

// Enter in the input box / the green arrow: a text symbol with the defaults ("Times New Roman",
// 22, the default colours) shown at (224, 88) in the main window's client area. Answers the new
// index, or nullopt when nothing was made (empty or blank text; a character CP932 cannot hold:
// beep + message naming it; no index left: beep + message; allocation failure: beep +
// "HEAP ERROR" message, registry unchanged).
std::optional<int> NewTextSymbol(SymbolRegistry& registry, std::string_view utf8Text);
// The same with inputs set by a palette or the font and colour commands.
std::optional<int> NewTextSymbol(SymbolRegistry& registry, const TextRenderInputs& inputs,
                                 uint8_t sourceKind = kSourceTypedText, int16_t sourceItem = 0);

// The steps every maker shares around a prepared record (kind, element count, colours of
// states[0], element data and dataSize): the window at (224, 88), the kind name, the generated
// name and FinishSymbol. Answers the new index, or nullopt when nothing was made (empty picture;
// no index left: beep + message; allocation failure: beep + "HEAP ERROR" message, registry
// unchanged).
std::optional<int> AddSymbol(SymbolRegistry& registry, SymbolRecord record, Bitmap picture,
                             uint8_t sourceKind, int16_t sourceItem, bool composed = false);

// The frame of every maker: `record` goes into the next slot as a new symbol at (224, 88) and
// gets its hidden window; `finish` (given the index) draws and finishes it, advancing
// nextSymbolIndex, and answers false when it cannot. When it cannot, or memory runs out on the
// way (beep + "HEAP ERROR" message), the registry is put back as it was. Answers the new index,
// nullopt when nothing was made (also when no index is left: beep + message).
std::optional<int> MakeSymbol(SymbolRegistry& registry, SymbolRecord record,
                              const std::function<bool(int index)>& finish);

// The single steps (index = nextSymbolIndex while a symbol is being made).
// Creates the hidden child window at (224, 88), counts it and reports the count. False (nothing
// changed) when the index is out of range.
bool CreateSymbolWindow(SymbolRegistry& registry, int index);
void SetKindName(SymbolRegistry& registry, int index);
void MakeSymbolName(SymbolRegistry& registry, int index);
// Makes `bitmap` the symbol's picture: record finished (FinishRecord), window sized, coloured,
// drawn and shown, placement stored, nextSymbolIndex advanced.
void FinishSymbol(SymbolRegistry& registry, int index, Bitmap bitmap, uint8_t sourceKind,
                  int16_t sourceItem, bool composed = false);
void StoreWindowPlacement(SymbolRegistry& registry, int index);
// Sizes the window to states[0] and draws the symbol's bitmap at its margins on the back colour.
void PaintSymbolWindow(SymbolRegistry& registry, int index);
// The rendering inputs of symbol `index` (its base state), nullopt when it holds no text element.
std::optional<TextRenderInputs> LoadTextSpec(const SymbolRegistry& registry, int index);
// Renders simple text symbol `index` again from its base state (after its font, colours or
// boldness changed): the new bitmap replaces the old, the window keeps its place and margins
// (widened to the minimum window). False, nothing changed, when the text draws no ink.
bool RerenderTextSymbol(SymbolRegistry& registry, int index);

// ---- finding, describing, deleting ------------------------------------------------------------
int FindSymbolByWindow(const SymbolRegistry& registry, WindowId window);  // 0 when none
// Where symbol `index` stands in the work area (whose origin lies 216 pixels right of and 80
// below the main window's client origin), from its stored placement.
Point WorkAreaPosition(const SymbolRegistry& registry, int index);
// The five status-bar texts for symbol `index`.
std::array<std::string, 5> SymbolStatusTexts(const SymbolRegistry& registry, int index);
void DeleteSymbolWindow(SymbolRegistry& registry, int index);
void DeleteAllSymbolWindows(SymbolRegistry& registry);  // every live slot (the app asks first)
int SymbolWindowCount(const SymbolRegistry& registry);
void ReleaseAllSymbols(SymbolRegistry& registry);  // exit clean-up: windows and data

}  // namespace nv
