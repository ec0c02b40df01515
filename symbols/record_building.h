#pragma once
// The parts of making a symbol that need no window: the generated name, the finishing of the
// record around a new bitmap, and the complete record of a text symbol. The registry puts
// windows on top of these; a batch command uses them alone.
#include <optional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "symbols/symbol_record.h"
#include "symbols/text_render.h"

namespace nv {

inline constexpr int kMinWindowSide = 8;
// Where a new symbol window stands in the main window's client area.
inline constexpr int kNewSymbolX = 224;
inline constexpr int kNewSymbolY = 88;

// tag + YYMMDD + "_" + serial padded with "0" to 3 digits (longer serials are not cut).
std::string GeneratedSymbolName(std::string_view tag, std::string_view dateYYMMDD, int serial);

// The text as a record stores it: at most 29 CP932 bytes, never cutting a double-byte character.
std::string CutSymbolText(std::string_view utf8);

// Points at the screen's resolution, as the record's byte keeps them.
uint8_t PointSizeFor(int fontSize, int dotsPerInch);

// Grows both margins of a side by 1 at a time until the window is at least 8 pixels on it, so a
// small bitmap sits centred.
void EnforceMinimumWindow(SymbolState& state);

// The window-free part of finishing a symbol: states[0] takes the bitmap size (its margins as
// the maker set them, widened to the minimum window), states[1] takes states[0] keeping its own
// data, and the element header of a simple symbol is written into both states' data. A
// composition instead keeps a copy of states[0] after the doubled element data of states[0].
void FinishRecord(SymbolRecord& record, Size bitmap, uint8_t sourceKind, int16_t sourceItem,
                  bool composed = false);

// A composite's current state keeps, after its element data held twice, the 40 bytes of the
// state itself: written here from states[0] at offset 2 * dataSize.
void KeepCompositeStateCopy(SymbolRecord& record);

struct TextSymbol {
    SymbolRecord record;
    Bitmap bitmap;
};

// A complete record and bitmap for a new text symbol named `name`; the window placement is that
// of a new symbol at (224, 88) with no frame around the main window. nullopt when the text is
// empty or draws no ink.
std::optional<TextSymbol> BuildTextSymbol(const TextRenderInputs& inputs, int dotsPerInch,
                                          std::string_view name,
                                          uint8_t sourceKind = kSourceTypedText,
                                          int16_t sourceItem = 0);

// The rendering inputs kept in a record: colours of states[1] and the text element at the start
// of its data (bold also when states[1]'s boldFlag is set). nullopt when the first element is
// not a whole text element.
std::optional<TextRenderInputs> TextInputsOf(const SymbolRecord& record);
// The rendering inputs of one text element drawn in the colours of `state`.
TextRenderInputs TextInputsFor(const TextSpec& spec, const SymbolState& state);

}  // namespace nv
