// The properties page and the element details window of a composite: from the popup choice
// プロパティ to the page shown (the command picture written first, as every choice does), and
// the details of 300 elements from the link to the window shown with its table, in a fresh
// window and in the open one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/element_details_window.h"
#include "app/start_up.h"
#include "app/symbol_commands.h"
#include "app/symbol_gestures.h"
#include "compose/compose_hits.h"
#include "imageio/command_picture.h"

namespace {

// The program started on a data folder of its own, with a composite of `count` texts.
struct Desk {
    explicit Desk(int count) {
        char folder[] = "/tmp/nv-bench-properties-XXXXXX";
        if (::mkdtemp(folder)) home = folder;
        ::setenv("NOTAVISTA_HOME", home.c_str(), 1);
        app = std::make_unique<nv::App>(nv::Mode::Scripted);
        nv::StartUp(*app);
        std::vector<int> texts;
        for (int i = 0; i < count; ++i) {
            const int index = *nv::NewTextSymbol(app->symbols, std::string(1, char('a' + i % 26)));
            app->ws->Move(app->symbols.Slot(index).window, 230 + 9 * (i % 60), 100 + 24 * (i / 60));
            nv::StoreWindowPlacement(app->symbols, index);
            texts.push_back(index);
        }
        composite = nv::ComposeHits(nv::ComposeHostOf(*app), texts, texts).value_or(0);
    }
    ~Desk() {
        app.reset();
        std::error_code ignored;
        if (!home.empty()) std::filesystem::remove_all(home, ignored);
    }
    std::string home;
    std::unique_ptr<nv::App> app;
    int composite = 0;
};

void PopupChoiceToPropertiesPage(benchmark::State& state) {
    Desk desk(2);
    if (!desk.composite) state.SkipWithError("no composite was made");
    nv::App& app = *desk.app;
    for (auto _ : state) {
        const nv::SymbolSlot& slot = app.symbols.Slot(desk.composite);
        app.popup.commandPicture =
            nv::PrepareCommandPicture(slot.record, slot.bitmap, app.files.workBitmapFile).picture;
        nv::RunSymbolCommand(app, "sel1600", desk.composite);
    }
    if (app.page.pageKind != nv::page::kProperties) state.SkipWithError("no properties page");
}
BENCHMARK(PopupChoiceToPropertiesPage)->Unit(benchmark::kMillisecond);

void DetailsOf300ElementsInAFreshWindow(benchmark::State& state) {
    Desk desk(300);
    nv::App& app = *desk.app;
    if (!desk.composite || app.symbols.Record(desk.composite).elementCount != 300)
        state.SkipWithError("no composite of 300 elements");
    for (auto _ : state) {
        nv::ShowElementDetails(app, desk.composite);
        state.PauseTiming();
        nv::CloseElementDetails(app);
        state.ResumeTiming();
    }
}
BENCHMARK(DetailsOf300ElementsInAFreshWindow)->Unit(benchmark::kMillisecond);

void DetailsOf300ElementsInTheOpenWindow(benchmark::State& state) {
    Desk desk(300);
    nv::App& app = *desk.app;
    if (!desk.composite) state.SkipWithError("no composite was made");
    nv::ShowElementDetails(app, desk.composite);
    for (auto _ : state) nv::ShowElementDetails(app, desk.composite);
}
BENCHMARK(DetailsOf300ElementsInTheOpenWindow)->Unit(benchmark::kMillisecond);

}  // namespace
