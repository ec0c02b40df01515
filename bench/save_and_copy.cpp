// Saving a 2000 x 1500 formula picture as PNG and GIF, each against ImageMagick's convert making
// the same file from the same picture (sizes in the counters), and copying a 2000 x 1500 picture
// of noise to the clipboard: the copy returns before anything is encoded. Run under Xvfb the
// copy goes to the real X clipboard.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <random>
#include <string>
#include <vector>

#include "bench/support/display_mode.h"
#include "imageio/clipboard_copy.h"
#include "imageio/command_picture.h"
#include "imageio/save_symbol.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/text.h"

extern char** environ;

namespace {

constexpr int kWidth = 2000;
constexpr int kHeight = 1500;

// Black formulas, anti-aliased, on white: the kind of picture the program saves.
const nv::Bitmap& FormulaPicture() {
    static const nv::Bitmap picture = [] {
        nv::Bitmap bitmap(kWidth, kHeight, 0xFFFFFF);
        nv::FontSpec font;
        font.cellHeight = 150;
        const char* lines[] = {"f(x) = ∫ e^(−t²) dt", "Σ aₙ xⁿ = 1/(1 − x)",
                               "√(a² + b²) ≦ |a| + |b|", "lim sin θ / θ = 1",
                               "E = mc²,  ∂u/∂t = κ ∇²u"};
        int y = 60;
        for (const char* line : lines) {
            nv::DrawText(bitmap, 80, y, font, line, 0x000000, 0xFFFFFF, false);
            y += 280;
        }
        bitmap.FillRect({80, 240, 1800, 6}, 0x000000);  // a fraction bar
        return bitmap;
    }();
    return picture;
}

// A record whose window is exactly the picture, as a saved composite's would be.
nv::SymbolRecord WindowOfPicture(const nv::Bitmap& picture) {
    nv::SymbolRecord record;
    record.kind = nv::kKindText;
    record.elementCount = 2;
    record.symbolName = "Formula";
    nv::SymbolState& shown = record.states[0];
    shown.backColor = 0xFFFFFF;
    shown.bitmapWidth = int16_t(picture.Width());
    shown.bitmapHeight = int16_t(picture.Height());
    record.states[1] = shown;
    return record;
}

void SaveFormula(benchmark::State& state, const char* extension) {
    const std::string path = nv::UserDataFolder() + "bench-formula" + extension;
    nv::SymbolRecord record = WindowOfPicture(FormulaPicture());
    for (auto _ : state) {
        if (nv::SaveSymbolPicture(record, FormulaPicture(), path).error != nv::SaveError::None)
            state.SkipWithError("the save failed");
    }
    state.counters["bytes"] =
        double(nv::ReadWholeFile(path).value_or(std::vector<uint8_t>{}).size());
    nv::DeleteFile(path);
    nv::DeleteFile(nv::SideFilePath(path));
}
BENCHMARK_CAPTURE(SaveFormula, Png, ".png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SaveFormula, Gif, ".gif")->Unit(benchmark::kMillisecond)->UseRealTime();

// Peer: ImageMagick's convert from the picture as a 24-bit BMP (what it reads fastest) to the
// same format. Skipped where it is not installed.
void ConvertFormula(benchmark::State& state, const char* extension) {
    const char* convert = "/usr/bin/convert";
    const std::string in = nv::UserDataFolder() + "bench-formula-in.bmp";
    const std::string out = nv::UserDataFolder() + "bench-formula-convert" + extension;
    nv::SaveImageFile(FormulaPicture(), in, nv::ImageFormat::Bmp);
    for (auto _ : state) {
        std::vector<std::string> argv = {convert, in, out};
        std::vector<char*> args;
        for (std::string& arg : argv) args.push_back(arg.data());
        args.push_back(nullptr);
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, convert, nullptr, nullptr, args.data(), environ) != 0 ||
            waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("ImageMagick's convert is not installed or failed");
            break;
        }
    }
    state.counters["bytes"] =
        double(nv::ReadWholeFile(out).value_or(std::vector<uint8_t>{}).size());
    nv::DeleteFile(in);
    nv::DeleteFile(out);
}
BENCHMARK_CAPTURE(ConvertFormula, Png, ".png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ConvertFormula, Gif, ".gif")->Unit(benchmark::kMillisecond)->UseRealTime();

// Every pixel its own random colour: the slowest picture to encode.
const nv::Bitmap& NoisePicture() {
    static const nv::Bitmap picture = [] {
        nv::Bitmap bitmap(kWidth, kHeight);
        std::mt19937 random(12345);
        for (int y = 0; y < kHeight; ++y)
            for (nv::Colour& pixel : bitmap.Scanline(y)) pixel = random() & 0xFFFFFF;
        return bitmap;
    }();
    return picture;
}

struct Desk {
    Desk() : ws(nv::bench::WindowMode()) {}
    nv::WindowSystem ws;
};

// クリップボードにコピー of a composite showing the noise: from the call to its return.
void CopyNoise(benchmark::State& state) {
    Desk desk;
    const nv::SymbolRecord record = WindowOfPicture(NoisePicture());
    for (auto _ : state) {
        nv::CopySymbolToClipboard(desk.ws, record, NoisePicture());
        state.PauseTiming();
        desk.ws.PumpEvents(0);
        state.ResumeTiming();
    }
    state.counters["live_clipboard"] = nv::bench::WindowMode() == nv::Mode::Live;
}
BENCHMARK(CopyNoise)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole command as the popup runs it: the command picture prepared (and written as the
// work bitmap), then the copy.
void PrepareAndCopyNoise(benchmark::State& state) {
    Desk desk;
    const nv::SymbolRecord record = WindowOfPicture(NoisePicture());
    const std::string workBitmap = nv::UserDataFolder() + "bench-wkkk&oo&.bmp";
    for (auto _ : state) {
        const nv::CommandPicture prepared =
            nv::PrepareCommandPicture(record, NoisePicture(), workBitmap);
        nv::CopySymbolToClipboard(desk.ws, record, prepared.picture);
        state.PauseTiming();
        desk.ws.PumpEvents(0);
        state.ResumeTiming();
    }
    nv::DeleteFile(workBitmap);
}
BENCHMARK(PrepareAndCopyNoise)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peer: what copying took when both encoded forms were made up front.
void EncodePngAndBmpOfNoise(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nv::EncodePng(NoisePicture()).data());
        benchmark::DoNotOptimize(nv::EncodeBmp(NoisePicture()).data());
    }
}
BENCHMARK(EncodePngAndBmpOfNoise)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
