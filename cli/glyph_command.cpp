/*
 * Runs the glyph command. It checks the output path, then the glyph number, line width and scale,
 * and only then creates the headless desk. The stroke glyph is drawn into the desk's registry, and
 * the pen width and smoothing are set on both of the record's states. The glyph is then rebuilt at
 * the scaled size and saved. A usage error therefore never starts a window system.
 */
#include "cli/glyph_command.h"

#include <array>
#include <cmath>

#include "cli/batch_desk.h"
#include "compose/rebuild_at_scale.h"
#include "palettes/stroke_glyph_symbol.h"
#include "resources/stroke_glyphs.h"

namespace nv {

namespace {

constexpr std::string_view kHelp =
    "使い方: notavista glyph N -o FILE [オプション]\n"
    "  線で描く図形 N（89..105、数学記号パレットの ∏ は 90）の記号を作り、FILE に保存します\n"
    "  （記号ファイル .sym も一緒に）。FILE の拡張子で形式が決まります:\n"
    "  .bmp .dib .jpg .jpeg .png .gif\n"
    "オプション:\n"
    "  -o FILE            保存先\n"
    "  --line-width W     線の太さ（1..5、既定はプログラムで設定）\n"
    "  --antialias        アンチエイリアシング\n"
    "  --scale S          倍率（0.1..100、既定 1）。線から描き直します\n";

constexpr std::array<OptionSpec, 4> kOptions = {{
    {"-o", true},
    {"--line-width", true},
    {"--antialias", false},
    {"--scale", true},
}};

constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 100;

struct GlyphRequest {
    int glyph = 0;
    // Stays 0 when --line-width is not given, which info lists as set by the program.
    uint8_t lineWidth = 0;
    bool antialias = false;
    float scale = 1;
    std::string problem;  // empty when every value was good
};

GlyphRequest ReadRequest(const ParsedArgs& args) {
    GlyphRequest request;
    const std::optional<int> glyph = ParseCount(args.positional[0]);
    // ParseCount refuses a sign, so "-90" fails here; IsStrokeGlyph decides which numbers are
    // glyphs.
    if (!glyph || !IsStrokeGlyph(*glyph)) {
        request.problem = "図形の番号は 89..105 で指定して下さい: " + args.positional[0];
        return request;
    }
    request.glyph = *glyph;
    if (const std::string* width = args.Value("--line-width")) {
        const std::optional<int> value = ParseCount(*width);
        if (!value || *value < 1 || *value > 5) {
            request.problem = "--line-width の値は 1..5 で指定して下さい: " + *width;
            return request;
        }
        request.lineWidth = uint8_t(*value);
    }
    request.antialias = args.Has("--antialias");
    if (const std::string* scale = args.Value("--scale")) {
        const std::optional<float> value = ParseNumber(*scale);
        // Both bounds are inclusive; "0.1" reads as the same float as kSmallestScale, so it
        // passes.
        if (!value || !(*value >= kSmallestScale && *value <= kLargestScale)) {
            request.problem = "--scale の値は 0.1..100 で指定して下さい: " + *scale;
            return request;
        }
        request.scale = *value;
    }
    return request;
}

}  // namespace

int RunGlyphCommand(const BatchIo& io, std::span<const std::string> argList) {
    const ParsedArgs args = ParseArgs(argList, kOptions);
    if (std::optional<int> done = CheckArgs(io, args, kHelp, 1, 1)) return *done;
    // The output path is checked first, so a missing -o is reported even when the glyph number is
    // also bad.
    if (std::string problem = OutputProblem(args); !problem.empty()) return io.Usage(problem);
    const GlyphRequest request = ReadRequest(args);
    if (!request.problem.empty()) return io.Usage(request.problem);

    BatchDesk desk;
    const std::optional<int> index = DrawStrokeGlyph(desk.registry, request.glyph);
    if (std::optional<int> failed = MakerFailure(io, desk, index, "図形を描けませんでした。"))
        return *failed;
    SymbolRecord& record = desk.registry.Record(*index);
    // Both states get the same pen and smoothing before the rebuild; state 1 is also the size base
    // below.
    for (SymbolState* state : {&record.states[0], &record.states[1]}) {
        state->lineWidth = request.lineWidth;
        state->antialias = request.antialias ? 1 : 0;
    }
    const SymbolState& base = record.states[1];
    // Each side is rounded and kept at least one pixel: a 4 x 17 base at scale 0.1 gives
    // lround(0.4) = 0, raised to 1, and lround(1.7) = 2.
    const Size stretch{std::max(1, int(std::lround(base.bitmapWidth * request.scale))),
                       std::max(1, int(std::lround(base.bitmapHeight * request.scale)))};
    // Drawn again from its lines at the scale, with the pen and smoothing asked for.
    if (!RebuildAtScale(desk.registry, *index, stretch).rebuilt)
        return io.Failure("図形を描けませんでした。");
    // The slot is read after RebuildAtScale, so the save takes the record and bitmap as they stand
    // after it.
    SymbolSlot& slot = desk.registry.Slot(*index);
    // OutputProblem has already refused a missing or empty -o, so Value is non-null here.
    return SaveForBatch(io, slot.record, slot.bitmap, *args.Value("-o"));
}

}  // namespace nv
