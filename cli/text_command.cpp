/*
 * Runs the text command: it turns the options into the input box's rendering inputs, makes a text
 * symbol in a BatchDesk registry, applies each requested rotation in order and saves the result
 * with SaveForBatch. Option values are all read and checked before any drawing, so a bad value
 * exits 2 with nothing written. Text with a character CP932 lacks, or text that draws nothing,
 * exits 1.
 */
#include "cli/text_command.h"

#include <array>

#include "cli/batch_desk.h"
#include "compose/rotate_symbol.h"
#include "platform/cp932.h"
#include "symbols/text_render.h"

namespace nv {

namespace {

constexpr std::string_view kHelp =
    "使い方: notavista text TEXT -o FILE [オプション]\n"
    "  入力欄に打ち込んだ文字と同じ記号を作り、FILE に保存します（記号ファイル .sym も一緒に）。\n"
    "  FILE の拡張子で形式が決まります: .bmp .dib .jpg .jpeg .png .gif\n"
    "  文字は 29 バイト（シフト JIS）までで、それを超える分は切り捨てられます。\n"
    "オプション:\n"
    "  -o FILE              保存先\n"
    "  --font FACE          フォント名（既定 Times New Roman）\n"
    "  --size N             文字の大きさ（ピクセル、8..250、既定 22）\n"
    "  --bold               太字\n"
    "  --italic             斜体\n"
    "  --color RRGGBB       文字の色（既定 000000）\n"
    "  --background RRGGBB  背景色（既定 FFFFFF）\n"
    "  --rotate DEG         時計回りに DEG 度回転（何度でも指定でき、指定した順に回転）\n";

constexpr std::array<OptionSpec, 8> kOptions = {{
    {"-o", true},
    {"--font", true},
    {"--size", true},
    {"--bold", false},
    {"--italic", false},
    {"--color", true},
    {"--background", true},
    {"--rotate", true},
}};

// The rendering inputs the options ask for, starting from the input box's defaults; an empty
// `problem` when every value was good.
struct TextRequest {
    // Starts at the input box's defaults; only options actually given overwrite fields.
    TextRenderInputs inputs;
    std::vector<double> turns;  // degrees, in the order given
    // Holds the first problem found; ReadRequest returns as soon as one is set, so later options
    // are not checked.
    std::string problem;
};

TextRequest ReadRequest(const ParsedArgs& args) {
    TextRequest request;
    TextRenderInputs& inputs = request.inputs;
    inputs.text = args.positional[0];
    // Empty text is refused here as an argument error; text of spaces only passes and is caught
    // later when nothing is drawn.
    if (inputs.text.empty()) {
        request.problem = "文字を指定して下さい。";
        return request;
    }
    if (const std::string* face = args.Value("--font")) {
        // The limit is counted in CP932 bytes, not UTF-8 bytes, so a kanji counts 2 bytes and a
        // name of 16 kanji is too long for a 31-byte limit.
        if (face->empty() || ToCp932(*face).size() > kFontNameField - 1) {
            request.problem = "フォント名は 1..31 バイトで指定して下さい: " + *face;
            return request;
        }
        inputs.face = *face;
    }
    if (const std::string* size = args.Value("--size")) {
        // Only the form is checked here; the 8..250 range in the help text is not enforced by this
        // function.
        const std::optional<int> value = ParseCount(*size);
        if (!value) {
            request.problem = "--size の値が正しくありません: " + *size;
            return request;
        }
        inputs.fontSize = *value;
    }
    // Without --bold the default weight is kept rather than set to a normal value.
    if (args.Has("--bold")) inputs.weight = 700;
    inputs.italic = args.Has("--italic");
    for (auto [name, colour] :
         {std::pair{"--color", &inputs.textColor}, std::pair{"--background", &inputs.backColor}}) {
        const std::string* text = args.Value(name);
        if (!text) continue;
        const std::optional<Colour> value = ParseHtmlColour(*text);
        if (!value) {
            request.problem = std::string(name) + " の値は RRGGBB で指定して下さい: " + *text;
            return request;
        }
        *colour = *value;
    }
    // Every --rotate is kept, in order. For example, "--rotate 90 --rotate 45" turns the symbol by
    // 90 degrees and then by 45.
    for (const std::string& text : args.Values("--rotate")) {
        const std::optional<double> degrees = ParseWideNumber(text);
        if (!degrees) {
            request.problem = "--rotate の値は角度（度）で指定して下さい: " + text;
            return request;
        }
        request.turns.push_back(*degrees);
    }
    return request;
}

}  // namespace

int RunTextCommand(const BatchIo& io, std::span<const std::string> argList) {
    const ParsedArgs args = ParseArgs(argList, kOptions);
    if (std::optional<int> done = CheckArgs(io, args, kHelp, 1, 1)) return *done;
    if (std::string problem = OutputProblem(args); !problem.empty()) return io.Usage(problem);
    const TextRequest request = ReadRequest(args);
    if (!request.problem.empty()) return io.Usage(request.problem);

    // Checked before the desk is made, so such text is a work failure (exit 1), not an argument
    // error.
    if (const std::string lacking = FirstCharacterCp932Lacks(request.inputs.text); !lacking.empty())
        return io.Failure(std::string(kUnusableCharacterText) + lacking);
    BatchDesk desk;
    const std::optional<int> index = NewTextSymbol(desk.registry, request.inputs);
    if (std::optional<int> failed = MakerFailure(
            io, desk, index, "文字が何も描かれません（空白だけの文字は記号になりません）。"))
        return *failed;
    // Each turn acts on the symbol as the previous one left it, so the order given matters.
    for (const double degrees : request.turns) RotateSymbol(desk.registry, *index, degrees);
    SymbolSlot& slot = desk.registry.Slot(*index);
    return SaveForBatch(io, slot.record, slot.bitmap, *args.Value("-o"));
}

}  // namespace nv
