// The popup menu under a display (run under Xvfb): from the right button's release to the menu
// on the screen, with the clipboard empty, holding our text, holding another program's picture,
// and held by an owner that never answers; against the menu shown without the clipboard probe.
// The moment the menu is on the screen is the X server's MapNotify, seen by the popup watch
// (which then presses Esc). Also the copy of a 1000 x 700 composite to the clipboard, against
// the PNG and BMP encoders alone.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/start_up.h"
#include "app/symbol_popup.h"
#include "bench/support/display_mode.h"
#include "imageio/clipboard_copy.h"
#include "palettes/symbol_popup_menu.h"
#include "platform/files.h"
#include "platform/image_codec.h"

extern char** environ;

// The build names the helpers; without the end-to-end folder they are looked up on PATH.
#ifndef NV_POPUP_WATCH
#define NV_POPUP_WATCH "e2e_popup_watch"
#endif
#ifndef NV_SILENT_CLIPBOARD_OWNER
#define NV_SILENT_CLIPBOARD_OWNER "e2e_silent_clipboard_owner"
#endif

namespace {

// A helper program started for the benchmark, its output read line by line; ended with it.
class Helper {
  public:
    explicit Helper(std::vector<std::string> argv) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<char*> args;
        for (std::string& arg : argv) args.push_back(arg.data());
        args.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        out_ = pipeEnds[0];
    }
    ~Helper() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    bool Running() const { return pid_ > 0; }
    // The next line of output; empty when none came within `timeoutMs`.
    std::string Line(int timeoutMs) {
        std::string line;
        char c = 0;
        while (true) {
            pollfd fd{out_, POLLIN, 0};
            if (::poll(&fd, 1, timeoutMs) <= 0 || ::read(out_, &c, 1) != 1) return {};
            if (c == '\n') return line;
            line += c;
        }
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
};

enum class Clipboard { Empty, OurText, OtherImage, SilentOwner };

// The program on the display with one symbol, and the popup watch.
struct Desk {
    Desk() : app(nv::bench::WindowMode()), watch({NV_POPUP_WATCH, "--dismiss"}) {
        nv::StartUp(app);
        symbol = *nv::NewTextSymbol(app.symbols, "x+y");
        for (int i = 0; i < 20; ++i) app.ws->PumpEvents(0);
        watching = watch.Line(5000) == "ready";
    }
    // Sets up the clipboard; answers the helper that must keep running to own it, if any.
    std::unique_ptr<Helper> Hold(Clipboard kind) {
        switch (kind) {
            case Clipboard::Empty: {
                // An owner that goes away leaves the clipboard without one.
                Helper taker({NV_SILENT_CLIPBOARD_OWNER});
                taker.Line(5000);
                return nullptr;
            }
            case Clipboard::OurText:
                // Taken with the time of the last event we saw: it must come before other owners
                // in a run, which take the clipboard at the server's time.
                app.ws->SetClipboardText("x+y");
                return nullptr;
            case Clipboard::OtherImage: {
                const std::string png = nv::UserDataFolder() + "bench-clipboard.png";
                nv::SaveImageFile(nv::Bitmap(200, 100, 0x00FF00), png, nv::ImageFormat::Png);
                auto owner = std::make_unique<Helper>(std::vector<std::string>{
                    "xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", png});
                // xclip reads its file before it takes the clipboard.
                for (int i = 0; i < 50 && app.ws->ProbeClipboard(200) != nv::ClipboardKind::Image;
                     ++i)
                    ::usleep(10000);
                return owner;
            }
            case Clipboard::SilentOwner: {
                auto owner =
                    std::make_unique<Helper>(std::vector<std::string>{NV_SILENT_CLIPBOARD_OWNER});
                owner->Line(5000);
                return owner;
            }
        }
        return nullptr;
    }
    // Runs `show` (which returns once the watch dismissed the menu) and answers the time from its
    // start to the menu's MapNotify; negative when no menu was seen.
    template <typename Show>
    double SecondsToMenu(Show show) {
        const auto start = std::chrono::steady_clock::now();
        show();
        const std::string mapped = watch.Line(2000);
        if (mapped.empty()) return -1;
        const std::chrono::steady_clock::time_point shown{
            std::chrono::nanoseconds(std::stoll(mapped))};
        return std::chrono::duration<double>(shown - start).count();
    }
    nv::App app;
    Helper watch;
    int symbol = 0;
    bool watching = false;
};

void RightReleaseToMenu(benchmark::State& state, Clipboard kind) {
    Desk desk;
    if (nv::bench::WindowMode() != nv::Mode::Live || !desk.watching) {
        state.SkipWithError("needs a display, the popup watch and xdotool");
        return;
    }
    const std::unique_ptr<Helper> owner = desk.Hold(kind);
    for (auto _ : state) {
        const double seconds =
            desk.SecondsToMenu([&] { nv::OpenSymbolPopupMenu(desk.app, desk.symbol); });
        if (seconds < 0) {
            state.SkipWithError("no menu was seen");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["paste_enabled"] = desk.app.popup.pasteKind != nv::ClipboardKind::None;
}
BENCHMARK_CAPTURE(RightReleaseToMenu, OurText, Clipboard::OurText)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RightReleaseToMenu, EmptyClipboard, Clipboard::Empty)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RightReleaseToMenu, AnotherProgramsImage, Clipboard::OtherImage)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RightReleaseToMenu, OwnerThatNeverAnswers, Clipboard::SilentOwner)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Peer: the same menu shown without asking the clipboard.
void MenuWithoutProbe(benchmark::State& state) {
    Desk desk;
    if (nv::bench::WindowMode() != nv::Mode::Live || !desk.watching) {
        state.SkipWithError("needs a display, the popup watch and xdotool");
        return;
    }
    nv::WindowSystem& ws = *desk.app.ws;
    for (auto _ : state) {
        const double seconds = desk.SecondsToMenu([&] {
            ws.PopupMenu(ws.CursorPos(), nv::SymbolPopupMenu(desk.app.symbols.Record(desk.symbol),
                                                             nv::ClipboardKind::None, false));
        });
        if (seconds < 0) {
            state.SkipWithError("no menu was seen");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(MenuWithoutProbe)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The probe alone against an owner that never answers: the bounded wait.
void ProbeASilentOwner(benchmark::State& state) {
    Desk desk;
    const std::unique_ptr<Helper> owner = desk.Hold(Clipboard::SilentOwner);
    for (auto _ : state) benchmark::DoNotOptimize(desk.app.ws->ProbeClipboard());
}
BENCHMARK(ProbeASilentOwner)->Iterations(10)->Unit(benchmark::kMillisecond);

// A 1000 x 700 composite picture (two big letters on white) copied to the clipboard.
nv::Bitmap CompositePicture() {
    nv::Bitmap picture(1000, 700, 0xFFFFFF);
    for (int i = 0; i < 40; ++i) picture.FillRect({20 * i, 10 * i, 30, 200}, 0x202020 * (i % 7));
    return picture;
}

void CopyComposite(benchmark::State& state) {
    Desk desk;
    nv::SymbolRecord composite;
    composite.kind = nv::kKindText;
    composite.elementCount = 2;
    const nv::Bitmap picture = CompositePicture();
    for (auto _ : state) {
        nv::CopySymbolToClipboard(*desk.app.ws, composite, picture);
        desk.app.ws->PumpEvents(0);
    }
}
BENCHMARK(CopyComposite)->Unit(benchmark::kMillisecond);

// Peer: the two encoders alone on the same picture.
void EncodePngAndBmp(benchmark::State& state) {
    const nv::Bitmap picture = CompositePicture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nv::EncodePng(picture).data());
        benchmark::DoNotOptimize(nv::EncodeBmp(picture).data());
    }
}
BENCHMARK(EncodePngAndBmp)->Unit(benchmark::kMillisecond);

}  // namespace
