/*
 * Runs the open command: it turns an image file into a symbol in a BatchDesk registry through the
 * same loader the desktop uses, then saves that symbol with SaveForBatch. The arguments and the
 * output path are checked before anything is read. A symbol that cannot be made ends in
 * MakerFailure's message and code before any file is written.
 */
#include "cli/open_command.h"

#include <array>

#include "cli/batch_desk.h"
#include "imageio/open_image.h"

namespace nv {

namespace {

constexpr std::string_view kHelp =
    "使い方: notavista open IMAGE -o FILE\n"
    "  画像ファイルを「開く」と同じように記号にし、FILE に保存します（記号ファイル .sym "
    "も一緒に）。\n"
    "  IMAGE と同じ名前の .sym が並んでいればその記号を、なければ背景を一色に整えて\n"
    "  内容の部分だけを切り出した画像を記号にします。\n"
    "  FILE の拡張子で形式が決まります: .bmp .dib .jpg .jpeg .png .gif\n"
    "オプション:\n"
    "  -o FILE   保存先\n";

constexpr std::array<OptionSpec, 1> kOptions = {{{"-o", true}}};

}  // namespace

int RunOpenCommand(const BatchIo& io, std::span<const std::string> argList) {
    const ParsedArgs args = ParseArgs(argList, kOptions);
    if (std::optional<int> done = CheckArgs(io, args, kHelp, 1, 1)) return *done;
    if (std::string problem = OutputProblem(args); !problem.empty()) return io.Usage(problem);

    BatchDesk desk;
    ImageOpenState state;
    // ImageOpenState is a fresh local, so each run starts with no state left over from an earlier
    // open.
    const std::optional<int> index = LoadImageAsSymbol(desk.registry, state, args.positional[0]);
    if (std::optional<int> failed = MakerFailure(io, desk, index, "記号を作れませんでした。"))
        return *failed;
    SymbolSlot& slot = desk.registry.Slot(*index);
    return SaveForBatch(io, slot.record, slot.bitmap, *args.Value("-o"));
}

}  // namespace nv
