/*
 * Runs the info command. It finds the side file for the given path, reads it, and prints the
 * symbol's name, kind, element count and window size, then one line per element with its payload,
 * then the drawing options. A final rotation line is added when hasImage is -1. Everything is
 * collected in a string stream and written only at the end, so a damaged element leaves a single
 * failure line. Elements are walked by adding each header's elementSize to an offset into state
 * 1's data.
 */
#include "cli/info_command.h"

#include <charconv>
#include <sstream>

#include "graph/graph_element.h"
#include "imageio/save_symbol.h"
#include "imageio/side_file.h"
#include "imageio/stored_symbol.h"
#include "platform/files.h"

namespace nv {

namespace {

constexpr std::string_view kHelp =
    "使い方: notavista info FILE\n"
    "  記号ファイル（.sym）の中身を表示します。画像ファイルを指定すると、\n"
    "  同じフォルダーにある同じ名前の .sym を読みます。\n";

constexpr std::string_view kDamaged = kStoredSymbolDamaged;

// The shortest text that reads back as the same single-precision value: a bound typed as 6.3
// is listed as 6.3.
std::string Number(float value) {
    // Without a precision, to_chars gives the shortest text that reads back to the same float:
    // 6.3f prints "6.3", not "6.30000019".
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string LineWidthText(uint8_t width) {
    // 0 is the width left unset, as the glyph command leaves it without --line-width.
    return width == 0 ? "プログラムで設定" : std::to_string(width);
}

std::string RectText(const ElementHeader& h) {
    return "(" + std::to_string(h.elementX) + ", " + std::to_string(h.elementY) + ") " +
           std::to_string(h.elementWidth) + " x " + std::to_string(h.elementHeight);
}

// The lines that describe the payload of the element at `offset`; false when it cannot be read.
bool PrintPayload(std::ostream& out, const StateData& data, size_t offset,
                  const ElementHeader& header) {
    if (header.elementKind == kKindText) {
        const std::optional<TextSpec> spec = TextSpecAt(data, offset);
        // A text element is refused if its declared size is below kTextElementSize, even when
        // TextSpecAt could read it.
        if (!spec || header.elementSize < int32_t(kTextElementSize)) return false;
        out << "  文字: \"" << Shown(spec->text) << "\"  フォント: " << Shown(spec->fontName)
            << "  サイズ: " << Number(spec->fontSize) << (spec->weight != 0 ? "  太字" : "")
            << (spec->italic != 0 ? "  斜体" : "") << '\n';
    } else if (header.elementKind == kKindGraph) {
        // The graph decoder sees only this element's elementSize bytes starting at offset.
        const std::optional<graph::GraphElement> graph = graph::DecodeGraphElement(
            std::span<const uint8_t>(data).subspan(offset, size_t(header.elementSize)));
        if (!graph) return false;
        const graph::GraphBounds& b = graph->bounds;
        out << "  範囲: x " << Number(b.xMin) << "," << Number(b.xMax) << "  y " << Number(b.yMin)
            << "," << Number(b.yMax) << "  t " << Number(b.tMin) << "," << Number(b.tMax) << "  θ "
            << Number(b.thetaMin) << "," << Number(b.thetaMax) << "  r " << Number(b.rMin) << ","
            << Number(b.rMax) << '\n';
        for (const std::string& formula : graph->formulas)
            out << "  数式: " << Shown(formula) << '\n';
    }
    // Kinds other than text and graph print no payload line and count as readable.
    return true;
}

}  // namespace

int RunInfoCommand(const BatchIo& io, std::span<const std::string> argList) {
    const ParsedArgs args = ParseArgs(argList, {});
    if (std::optional<int> done = CheckArgs(io, args, kHelp, 1, 1)) return *done;
    const std::string& given = args.positional[0];
    // A path with an image extension ("pic.png") is turned into its side file; any other path,
    // ".sym" included, is read as given.
    const std::string path =
        ImageFormatForExtension(SplitSavePath(given).extension) ? SideFilePath(given) : given;
    if (!FileExists(path)) return io.Failure("記号ファイルがありません: " + path);
    const StoredSymbolRead read = ReadSideFile(path);
    if (!read.symbol) return io.Failure(read.error + " " + path);
    const SymbolRecord& record = *read.symbol;
    // Elements, window size and drawing options all come from state 1.
    const StateData& data = record.states[1].data;

    // The listing is built first, so that a damaged element gives one line and nothing else.
    std::ostringstream listing;
    listing << "記号名: " << Shown(record.symbolName) << '\n'
            << "種類: " << KindText(record.kind) << '\n'
            << "要素数: " << record.elementCount << '\n'
            << "ウィンドウ: " << record.states[1].WindowWidth() << " x "
            << record.states[1].WindowHeight() << '\n';
    size_t offset = 0;
    // Elements are numbered from 1; a count of 0 or less lists none.
    for (int i = 1; i <= record.elementCount; ++i) {
        // The reader has checked that the elements lie one after another inside the data.
        const std::optional<ElementHeader> header = ElementHeaderAt(data, offset);
        if (!header) return io.Failure(std::string(kDamaged) + " " + path);
        listing << "要素 " << i << ": 種類 " << KindText(header->elementKind) << "  矩形 "
                << RectText(*header) << '\n';
        if (!PrintPayload(listing, data, offset, *header))
            return io.Failure(std::string(kDamaged) + " " + path);
        // The next header starts right after this element's declared size.
        offset += size_t(header->elementSize);
    }
    // The drawing options of line drawings, listed after the elements they act on.
    listing << "線の太さ: " << LineWidthText(record.states[1].lineWidth) << '\n'
            << "アンチエイリアシング: " << (record.states[1].antialias != 0 ? "あり" : "なし")
            << '\n';
    if (record.hasImage == -1)
        listing << "回転: " << record.rotationAngle << " 度  回転前の画像: " << record.snapshotWidth
                << " x " << record.snapshotHeight << '\n';
    // Written in one piece, only after every element has been read.
    io.out << listing.str();
    return kExitOk;
}

}  // namespace nv
