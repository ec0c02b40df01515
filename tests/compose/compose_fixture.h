#pragma once
// The program in Scripted mode with symbol windows placed where a test wants them, and the
// gestures that move, stretch and enclose them.
#include <string>
#include <vector>

#include "app/status_bar.h"
#include "app/symbol_gestures.h"
#include "compose/compose_host.h"
#include "compose/element_layout.h"
#include "symbols/image_symbol.h"
#include "tests/app/app_fixture.h"

namespace nv::testing_app {

using K = ScriptStep::Kind;

class ComposeScenario : public AppScenario {
  protected:
    // A text symbol with the defaults, its window moved to (x, y) of the main client area.
    int MakeText(const std::string& text, Point at) {
        const std::optional<int> index = NewTextSymbol(app->symbols, text);
        EXPECT_TRUE(index);
        Place(*index, at);
        return *index;
    }
    // A text symbol in other colours or another size.
    int MakeText(const std::string& text, Point at, Colour ink, Colour ground, int size = 22) {
        TextRenderInputs inputs;
        inputs.text = text;
        inputs.textColor = ink;
        inputs.backColor = ground;
        inputs.fontSize = size;
        const std::optional<int> index = NewTextSymbol(app->symbols, inputs);
        EXPECT_TRUE(index);
        Place(*index, at);
        return *index;
    }
    // An image symbol made from `picture` as an opened file would be.
    int MakeImage(const Bitmap& picture, Point at) {
        std::optional<CleanedPicture> cleaned = CleanAndCrop(picture);
        EXPECT_TRUE(cleaned);
        const std::optional<int> index =
            NewImageSymbol(app->symbols, std::move(*cleaned), kSourceImageFile);
        EXPECT_TRUE(index);
        Place(*index, at);
        return *index;
    }
    void Place(int index, Point at) {
        Ws().Move(WindowOf(index), at.x, at.y);
        StoreWindowPlacement(app->symbols, index);
    }
    WindowId WindowOf(int index) { return app->symbols.Slot(index).window; }
    SymbolRecord& RecordOf(int index) { return app->symbols.Record(index); }
    const Bitmap& BitmapOf(int index) { return app->symbols.Slot(index).bitmap; }
    // The window's rectangle on the screen.
    Rect Screen(int index) { return Ws().FrameRect(WindowOf(index)); }
    // The middle of the window on the screen: inside the border band.
    Point Middle(int index) {
        const Rect s = Screen(index);
        return {s.x + s.width / 2, s.y + s.height / 2};
    }
    // Its top-left in the main window's client area.
    Point Placed(int index) {
        const Rect s = Screen(index), client = Ws().ClientRect(app->windows.main);
        return {s.x - client.x, s.y - client.y};
    }
    // A screen point on the work area far from every symbol.
    Point Away() { return At(app->windows.main, 700, 420); }
    Point Offset(Point p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

    // The left button down at `from`, then `steps` moves of (dx, dy) each, then up.
    static Script Drag(Point from, int dx, int dy, int steps = 1) {
        std::vector<Point> through;
        for (int i = 1; i <= steps; ++i) through.push_back({from.x + i * dx, from.y + i * dy});
        return LeftDrag(from, through);
    }
    // The program's own host, with the popup menu and every poll of a drag loop watched.
    ComposeHost SpyHost() {
        ComposeHost host = ComposeHostOf(*app);
        host.openPopupMenu = [this](int symbol) { popups.push_back(symbol); };
        host.inputStalled = [this] {
            frames.push_back(Ws().TrackingFrameOf(app->windows.main));
            return Ws().ScriptDone();
        };
        return host;
    }
    // Applies the steps up to the press, then runs `gesture` with the spy host for the rest.
    template <typename Gesture>
    void RunGesture(const std::vector<ScriptStep>& steps, Gesture gesture) {
        Ws().QueueScript(steps);
        Ws().PumpEvents();  // the pointer to its start
        Ws().PumpEvents();  // the press
        const ComposeHost host = SpyHost();
        gesture(host);
    }
    // A right drag over the work area between two client points.
    Script Band(Point from, Point to) {
        return Steps(
            RightDrag(At(app->windows.main, from.x, from.y), At(app->windows.main, to.x, to.y)),
            MoveTo(Away()));
    }
    // Runs the drag; answers the composite it made, 0 when none.
    int Enclose(Point from, Point to) {
        const int next = app->symbols.nextSymbolIndex;
        EXPECT_TRUE(Run(Band(from, to)));
        return app->symbols.nextSymbolIndex > next ? next : 0;
    }
    std::vector<ElementSpan> Elements(int index, int state = 1) {
        const SymbolRecord& r = RecordOf(index);
        return WalkElements(r.states[size_t(state)].data, r.dataSize, r.elementCount)
            .value_or(std::vector<ElementSpan>{});
    }

    std::vector<int> popups;
    std::vector<std::optional<TrackingFrame>> frames;

    bool RunAndLeave(std::vector<ScriptStep> steps) {
        steps.push_back(MoveTo(Away()));
        return Run(steps);
    }
};

}  // namespace nv::testing_app
