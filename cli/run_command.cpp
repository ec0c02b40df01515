#include "cli/run_command.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/command_io.h"
#include "cli/eval_command.h"
#include "cli/glyph_command.h"
#include "cli/info_command.h"
#include "cli/library_command.h"
#include "cli/plot_command.h"
#include "cli/text_command.h"
#include "platform/window_system.h"

namespace nv {

namespace {

constexpr std::string_view kHelp =
    "使い方: notavista [COMMAND ...]\n"
    "  引数なしで起動するとデスクトップのプログラムになります。コマンドを付けると\n"
    "  ウィンドウを開かずに（ディスプレイなしで）次の処理をします:\n"
    "  text TEXT -o FILE [...]     文字の記号を画像と記号ファイル（.sym）に保存\n"
    "  plot FORMULA -o FILE [...]  数式のグラフを画像と記号ファイル（.sym）に保存\n"
    "  glyph N -o FILE [...]       線で描く図形を画像と記号ファイル（.sym）に保存\n"
    "  eval EXPRESSION [x=V ...]   式の値を計算して表示\n"
    "  info FILE                   記号ファイル（.sym）の中身を表示\n"
    "  library list|check|add|delete  ユーザーズ記号ライブラリを扱う\n"
    "  notavista COMMAND --help で各コマンドの説明を表示します。\n"
    "終了コード: 0 成功、1 処理の失敗（数式の誤り、ファイル）、2 引数の誤り\n";

struct Command {
    std::string_view name;
    int (*run)(const BatchIo&, std::span<const std::string>);
    bool needsRuntime;  // fonts, image codecs and windows come from the headless runtime
};

constexpr std::array<Command, 6> kCommands = {{
    {"text", RunTextCommand, true},
    {"plot", RunPlotCommand, true},
    {"glyph", RunGlyphCommand, true},
    {"eval", RunEvalCommand, false},
    {"info", RunInfoCommand, false},
    {"library", RunLibraryCommand, true},
}};

}  // namespace

int RunBatchCommand(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "";
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << kHelp;
        return kExitOk;
    }
    const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                      [&](const Command& c) { return c.name == name; });
    if (command == kCommands.end()) {
        const BatchIo io{std::cout, std::cerr, ""};
        return io.Usage("知らないコマンドです: " + name + "（notavista --help を参照）");
    }

    // The headless runtime gives fonts, codecs and windows without a display. It sees none of the
    // command's arguments, which the window system would otherwise take for its own options.
    int runtimeArgc = 1;
    std::array<char*, 2> runtimeArgv = {argv[0], nullptr};
    std::optional<PlatformRuntime> runtime;
    if (command->needsRuntime) {
        // The window system's own warnings (a missing runtime folder and the like) would mix
        // into the one-line messages a script reads; a rule the user set is left alone.
        setenv("QT_LOGGING_RULES", "*.warning=false", 0);
        runtime.emplace(Mode::Headless, runtimeArgc, runtimeArgv.data());
    }

    const BatchIo io{std::cout, std::cerr, command->name};
    int code = kExitFailed;
    // The desktop program's last-resort messages, as one line instead of a box.
    try {
        code = command->run(io, args);
    } catch (const std::bad_alloc&) {
        code = io.Failure("メモリー不足の為、プログラムを終了します。");
    } catch (const std::exception&) {
        code = io.Failure("不正な操作を行ったのでプログラムを終了します。");
    }
    std::cout.flush();
    return code;
}

}  // namespace nv
