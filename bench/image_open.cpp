// Opening pictures as symbols, against ImageMagick cropping the same file:
//   - a 4000 x 3000 scan-like PNG (a formula on white with Gaussian noise): our open + clean +
//     crop, the PNG decoding alone, and `convert in.png -fuzz 21% -trim +repage info:`;
//   - the same picture as a 24-bit BMP, ours against convert;
//   - restoring a 2000 x 1500 image symbol from its side file;
//   - the memory an open 4000 x 3000 symbol holds, and what is left after deleting it.
// Each open reports the process's peak resident memory during the work (peak_MB); convert
// reports its own. The pictures are made with ImageMagick in a temporary folder at start.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/symbol_desk.h"
#include "imageio/open_image.h"
#include "imageio/save_symbol.h"
#include "platform/picture_file.h"
#include "symbols/image_symbol.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The process's memory figures from /proc/self/status, in MB ("VmHWM", "VmRSS").
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// Starts the peak over again from what the process holds now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct ProgramRun {
    double peakMb = -1;     // -1 when it failed
    double cpuSeconds = 0;  // user + system: the machine is shared, so wall time says little
};

// Runs a program to its end; answers its peak resident memory and the processor time it took.
ProgramRun RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return {double(usage.ru_maxrss) / 1024, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

struct Pictures {
    Pictures() {
        char pattern[] = "/tmp/nv_bench_open_XXXXXX";
        folder = mkdtemp(pattern);
        png = folder + "/scan.png";
        bmp = folder + "/scan.bmp";
        const std::string font = "/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf";
        made = RunProgram({"convert",         "-size",      "4000x3000",  "xc:white",
                           "-font",           font,         "-pointsize", "420",
                           "-fill",           "black",      "-annotate",  "+500+1700",
                           "f(x) = ax² + bx", "-attenuate", "0.15",       "+noise",
                           "Gaussian",        "-depth",     "8",          png})
                       .peakMb >= 0 &&
               RunProgram({"convert", png, "-type", "TrueColor", "BMP3:" + bmp}).peakMb >= 0;
    }
    ~Pictures() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    std::string folder, png, bmp;
    bool made = false;
};

const Pictures& Scans() {
    static const Pictures pictures;
    return pictures;
}

void OpenAsSymbol(benchmark::State& state, const std::string& path) {
    if (!Scans().made) return state.SkipWithError("ImageMagick could not make the picture");
    nv::bench::SymbolDesk desk;
    nv::ImageOpenState open;
    double peak = 0;
    for (auto _ : state) {
        ResetPeak();
        const std::optional<int> made = nv::LoadImageAsSymbol(desk.registry, open, path);
        peak = std::max(peak, StatusMb("VmHWM"));
        if (!made) return state.SkipWithError("nothing was opened");
        state.PauseTiming();
        desk.Forget(*made);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
}

void OpenNoisyPng(benchmark::State& state) { OpenAsSymbol(state, Scans().png); }
BENCHMARK(OpenNoisyPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void OpenNoisyBmp(benchmark::State& state) { OpenAsSymbol(state, Scans().bmp); }
BENCHMARK(OpenNoisyBmp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What the PNG decoding alone takes of the open.
void DecodeNoisyPng(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nv::ReadPictureFile(Scans().png, nv::PictureReader::ByContent));
}
BENCHMARK(DecodeNoisyPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Peer: ImageMagick finding the same box.
void ConvertTrim(benchmark::State& state, const std::string& path) {
    double peak = 0, cpu = 0;
    for (auto _ : state) {
        const ProgramRun run =
            RunProgram({"convert", path, "-fuzz", "21%", "-trim", "+repage", "info:"});
        if (run.peakMb < 0) return state.SkipWithError("convert failed");
        peak = std::max(peak, run.peakMb);
        cpu += run.cpuSeconds;
    }
    state.counters["peak_MB"] = peak;
    // Our own benchmarks' CPU column is this process's; convert's is its child's.
    state.counters["child_cpu_ms"] =
        benchmark::Counter(1000 * cpu / double(state.iterations()), benchmark::Counter::kDefaults);
}

void ConvertTrimPng(benchmark::State& state) { ConvertTrim(state, Scans().png); }
BENCHMARK(ConvertTrimPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void ConvertTrimBmp(benchmark::State& state) { ConvertTrim(state, Scans().bmp); }
BENCHMARK(ConvertTrimBmp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A 2000 x 1500 image symbol saved with its side file, opened again: the side file is read and
// the symbol restored; the picture beside it is never decoded.
void RestoreImageSymbolFromSideFile(benchmark::State& state) {
    nv::bench::SymbolDesk desk;
    nv::Bitmap picture(2000, 1500, 0xFFFFFF);
    for (int y = 0; y < 1500; ++y)
        for (int x = 0; x < 2000; ++x)
            if ((x * 7 + y * 13) % 11 == 0 || x == 0 || y == 0 || x == 1999 || y == 1499)
                picture.SetPixel(x, y, nv::Rgb(x % 200, y % 150, 40));
    const std::optional<nv::CleanedPicture> cleaned = nv::CleanAndCrop(picture);
    const int image = *nv::NewImageSymbol(desk.registry, *cleaned, nv::kSourceImageFile);
    const std::string path = Scans().folder + "/symbol.png";
    nv::SymbolSlot& slot = desk.registry.Slot(image);
    if (nv::SaveSymbol(slot.record, slot.bitmap, path) != nv::SaveError::None)
        return state.SkipWithError("the symbol was not saved");
    nv::ImageOpenState open;
    for (auto _ : state) {
        const std::optional<int> made = nv::LoadImageAsSymbol(desk.registry, open, path);
        if (!made || desk.registry.Record(*made).states[1].bitmapWidth != 2000)
            return state.SkipWithError("the side file was not restored");
        state.PauseTiming();
        desk.Forget(*made);
        state.ResumeTiming();
    }
}
BENCHMARK(RestoreImageSymbolFromSideFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// What an open 4000 x 3000 symbol holds (its record's two states, its bitmap and its window's
// surface), and what of it is still held once it is deleted.
void MemoryOfAnOpenSymbol(benchmark::State& state) {
    if (!Scans().made) return state.SkipWithError("ImageMagick could not make the picture");
    nv::bench::SymbolDesk desk;
    nv::ImageOpenState open;
    nv::Bitmap full(4000, 3000, 0xFFFFFF);
    full.FillRect({0, 0, 4000, 1}, 0);
    full.FillRect({0, 2999, 4000, 1}, 0);
    const std::string path = Scans().folder + "/full.bmp";
    if (!nv::SaveImageFile(full, path, nv::ImageFormat::Bmp))
        return state.SkipWithError("the picture was not written");
    full = nv::Bitmap();
    double before = 0, open_ = 0, after = 0;
    for (auto _ : state) {
        before = StatusMb("VmRSS");
        const std::optional<int> made = nv::LoadImageAsSymbol(desk.registry, open, path);
        if (!made) return state.SkipWithError("nothing was opened");
        open_ = StatusMb("VmRSS");
        desk.Forget(*made);
        after = StatusMb("VmRSS");
    }
    state.counters["held_MB"] = open_ - before;
    state.counters["left_MB"] = after - before;
}
BENCHMARK(MemoryOfAnOpenSymbol)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
