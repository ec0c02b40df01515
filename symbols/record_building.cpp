/*
 * Builds the window-free parts of a symbol: generated names, stored text, point sizes, minimum
 * margins, and the finishing step. That step sizes states[0] to the bitmap, copies it to states[1]
 * and stamps the element headers. BuildTextSymbol cuts and clamps its inputs, renders them, writes
 * one 93-byte text element into the current state's data and copies it to the base state. It calls
 * FinishRecord last, because that step writes into the data already there. TextInputsOf and
 * TextInputsFor go the other way, from a stored text element and a state's colours back to
 * rendering inputs.
 */
#include "symbols/record_building.h"

#include <algorithm>
#include <cmath>

#include "platform/cp932.h"

namespace nv {

std::string GeneratedSymbolName(std::string_view tag, std::string_view dateYYMMDD, int serial) {
    std::string number = std::to_string(serial);
    // For example, serial 7 gives "007", while 1234 stays "1234".
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return std::string(tag) + std::string(dateYYMMDD) + "_" + number;
}

// Goes through CP932 so the cut falls at 29 bytes on a character boundary, then returns to UTF-8
// for the record in memory.
std::string CutSymbolText(std::string_view utf8) { return FromCp932(FitToField(utf8, kTextField)); }

uint8_t PointSizeFor(int fontSize, int dotsPerInch) {
    // A non-positive resolution falls back to 96, which also avoids dividing by zero.
    if (dotsPerInch <= 0) dotsPerInch = 96;
    // Integer division truncates: size 22 at 96 dpi gives 72 * 22 / 96 = 16 points. The clamp
    // keeps the result within one byte.
    return uint8_t(std::clamp(72 * fontSize / dotsPerInch, 0, 255));
}

void EnforceMinimumWindow(SymbolState& state) {
    // Both sides grow together, so the size can overshoot by one. A 3-pixel bitmap with no margins
    // ends at 3 + 3 + 3 = 9.
    while (state.WindowWidth() < kMinWindowSide) {
        ++state.marginLeft;
        ++state.marginRight;
    }
    while (state.WindowHeight() < kMinWindowSide) {
        ++state.marginTop;
        ++state.marginBottom;
    }
}

void FinishRecord(SymbolRecord& record, Size bitmap, uint8_t sourceKind, int16_t sourceItem,
                  bool composed) {
    SymbolState& current = record.states[0];
    current.bitmapWidth = int16_t(bitmap.width);
    current.bitmapHeight = int16_t(bitmap.height);
    // Margins are widened before the record's window size is taken from them.
    EnforceMinimumWindow(current);
    record.windowWidth = int16_t(current.WindowWidth());
    record.windowHeight = int16_t(current.WindowHeight());
    // states[1] receives the current fields but keeps its own element data.
    CopyStateKeepingHeap(record, 0, 1);

    // A composition's element headers are left untouched.
    if (composed) {
        KeepCompositeStateCopy(record);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        StateData& data = record.states[size_t(i)].data;
        // Data too short for a header starts from a default one. The kind and size already stored
        // are kept, while position, size and source are overwritten.
        ElementHeader header = ElementHeaderAt(data, 0).value_or(ElementHeader{});
        header.elementX = 0;
        header.elementY = 0;
        header.elementWidth = int16_t(bitmap.width);
        header.elementHeight = int16_t(bitmap.height);
        header.sourceKind = sourceKind;
        header.sourceItem = sourceItem;
        PutElementHeader(data, 0, header);
    }
}

void KeepCompositeStateCopy(SymbolRecord& record) {
    SymbolState& current = record.states[0];
    std::vector<uint8_t> stateBytes;
    ByteWriter stateOut(stateBytes);
    WriteSymbolState(stateOut, current);
    ByteWriter out(current.data);
    // The state copy goes after the element data held twice. For example, dataSize 93 puts the 40
    // state bytes at 186.
    out.Seek(2 * size_t(std::max(record.dataSize, 0)));
    out.Bytes(stateBytes);
}

std::optional<TextSymbol> BuildTextSymbol(const TextRenderInputs& given, int dotsPerInch,
                                          std::string_view name, uint8_t sourceKind,
                                          int16_t sourceItem) {
    TextRenderInputs inputs = given;
    // The text is cut and the font size clamped before rendering, so the bitmap and the stored
    // element describe the same text.
    inputs.text = CutSymbolText(given.text);
    inputs.fontSize = ClampFontSize(given.fontSize);
    TextSymbolRendering rendering = RenderTextSymbol(inputs);
    // Empty text, or text that draws no ink, gives an empty bitmap and therefore no symbol.
    if (rendering.bitmap.Empty()) return std::nullopt;

    TextSpec spec;
    spec.text = inputs.text;
    spec.fontSize = float(inputs.fontSize);
    // Any weight of 700 or more is stored as 700; anything lighter is stored as 0.
    spec.weight = int16_t(inputs.weight >= 700 ? 700 : 0);
    spec.italic = inputs.italic;
    spec.underline = inputs.underline;
    spec.strikeOut = inputs.strikeOut;
    spec.fontName = inputs.face;
    spec.pointSize = PointSizeFor(inputs.fontSize, dotsPerInch);
    spec.charSet = uint8_t(inputs.charSet);

    TextSymbol symbol;
    SymbolRecord& record = symbol.record;
    record.kind = kKindText;
    record.elementCount = 1;
    record.kindName = std::string(KindName(kKindText));
    record.symbolName = std::string(name);
    record.windowLeft = kNewSymbolX;
    record.windowTop = kNewSymbolY;
    // dataSize counts the single text element only.
    record.dataSize = int32_t(kTextElementSize);
    SymbolState& current = record.states[0];
    current.textColor = inputs.textColor;
    current.backColor = inputs.backColor;
    // The data holds exactly one text element before the header and spec are written into it.
    current.data.assign(kTextElementSize, 0);
    PutElementHeader(current.data, 0,
                     {.elementKind = kKindText, .elementSize = int32_t(kTextElementSize)});
    PutTextSpec(current.data, 0, spec);
    // The base state gets the same element bytes; FinishRecord copies the remaining fields.
    record.states[1].data = current.data;

    // Stamps the bitmap size and the source into both headers, keeping the kind and size written
    // above.
    FinishRecord(record, rendering.bitmap.Dimensions(), sourceKind, sourceItem);
    symbol.bitmap = std::move(rendering.bitmap);
    return symbol;
}

std::optional<TextRenderInputs> TextInputsOf(const SymbolRecord& record) {
    // Reads the base state, not the current one.
    const SymbolState& base = record.states[1];
    std::optional<ElementHeader> header = ElementHeaderAt(base.data, 0);
    if (!header || header->elementKind != kKindText) return std::nullopt;
    std::optional<TextSpec> spec = TextSpecAt(base.data, 0);
    if (!spec) return std::nullopt;
    return TextInputsFor(*spec, base);
}

TextRenderInputs TextInputsFor(const TextSpec& spec, const SymbolState& state) {
    TextRenderInputs inputs;
    inputs.text = spec.text;
    // A NaN or infinite size falls back to the minimum. Finite sizes are clamped to int16 range
    // and then rounded, so 22.5f gives 23.
    inputs.fontSize = std::isfinite(spec.fontSize)
                          ? int(std::lround(std::clamp(spec.fontSize, -32768.0f, 32767.0f)))
                          : kMinFontSize;
    // Bold when either the element's weight or the state's boldFlag is set.
    inputs.weight = (spec.weight != 0 || state.boldFlag == 1) ? 700 : 0;
    inputs.italic = spec.italic != 0;
    inputs.underline = spec.underline != 0;
    inputs.strikeOut = spec.strikeOut != 0;
    inputs.charSet = spec.charSet;
    inputs.face = spec.fontName;
    inputs.textColor = state.textColor;
    inputs.backColor = state.backColor;
    return inputs;
}

}  // namespace nv
