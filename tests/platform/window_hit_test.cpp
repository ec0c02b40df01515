// Which of our windows lies under a point.
#include <gtest/gtest.h>

#include "platform/window_system.h"

namespace nv {
namespace {

// Nests inPanel inside panel inside main, overlaps the siblings earlier and later, and adds tool,
// created with the extra true flag. Every window is shown, so the hits depend only on geometry and
// stacking.
class WindowHitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main = ws.CreateTopLevel("main", {0, 0, 200, 100}, 0);
        panel = ws.CreateChild(main, {10, 10, 80, 80}, 0);
        inPanel = ws.CreateChild(panel, {10, 10, 20, 20}, 0);
        earlier = ws.CreateChild(main, {100, 10, 40, 40}, 0);
        later = ws.CreateChild(main, {120, 30, 40, 40}, 0);
        tool = ws.CreateTopLevel("tool", {150, 0, 100, 100}, 0, true);
        for (WindowId w : {main, panel, inPanel, earlier, later, tool}) ws.Show(w);
    }

  public:
    WindowSystem ws{Mode::Scripted};
    WindowId main{}, panel{}, inPanel{}, earlier{}, later{}, tool{};
};

TEST_F(WindowHitTest, PicksTheInnermostAndTopmostWindow) {
    struct Case {
        Point at;
        // A member pointer lets the table name a fixture id before SetUp fills it in. The loop
        // reads it through this.
        WindowId WindowHitTest::*expected;
    };
    // (130, 40) lies in earlier (x 100 to 139, y 10 to 49) and also in later (x 120 to 159, y 30
    // to 69). Later was created after earlier, so it wins. (180, 80) lies in both main and tool.
    const Case cases[] = {
        {{5, 5}, &WindowHitTest::main},      {{15, 15}, &WindowHitTest::panel},
        {{25, 25}, &WindowHitTest::inPanel}, {{110, 20}, &WindowHitTest::earlier},
        {{130, 40}, &WindowHitTest::later},  // later sibling over the earlier one
        {{180, 80}, &WindowHitTest::tool},   // created after main, so above it
    };
    for (const Case& c : cases)
        EXPECT_EQ(ws.WindowAt(c.at), this->*c.expected) << c.at.x << "," << c.at.y;
    // This point lies outside every window, including tool, which spans x 150 to 249.
    EXPECT_EQ(ws.WindowAt({300, 300}), kNoWindow);
}

TEST_F(WindowHitTest, HiddenMinimisedAndRaisedWindowsAreHonoured) {
    // Hiding the innermost window uncovers its direct parent, not main.
    ws.Show(inPanel, false);
    EXPECT_EQ(ws.WindowAt({25, 25}), panel);

    // Activation lifts earlier above its later sibling at their shared point.
    ws.Activate(earlier);
    EXPECT_EQ(ws.WindowAt({130, 40}), earlier);

    // A plain window in the tool window's place: activating main brings main above it.
    ws.Show(tool, false);
    // Tool is hidden first, so only plain and main compete for (180, 80).
    const WindowId plain = ws.CreateTopLevel("plain", {150, 0, 100, 100}, 0);
    ws.Show(plain);
    ws.Activate(main);
    EXPECT_EQ(ws.WindowAt({180, 80}), main);
    // Once main is minimised it covers neither point. Plain remains at (180, 80), and nothing of
    // ours remains at (5, 5).
    ws.Minimise(main);
    EXPECT_EQ(ws.WindowAt({180, 80}), plain);
    EXPECT_EQ(ws.WindowAt({5, 5}), kNoWindow);
}

TEST_F(WindowHitTest, ToolWindowsFloatAboveAnActivatedWindow) {
    const WindowId plain = ws.CreateTopLevel("plain", {150, 0, 100, 100}, 0);
    ws.Show(plain);
    // Plain was created after tool, so plain starts out above it.
    EXPECT_EQ(ws.WindowAt({180, 80}), plain);
    // Activating main lifts main above plain, but tool still stays above main.
    ws.Activate(main);
    EXPECT_EQ(ws.WindowAt({180, 80}), tool);
    ws.Activate(tool);
    // Even after plain itself is activated, tool stays on top.
    ws.Activate(plain);
    EXPECT_EQ(ws.WindowAt({180, 80}), tool);
}

TEST_F(WindowHitTest, TopmostWindowStaysAboveActivatedOnes) {
    // Topmost keeps tool above main even after main is activated.
    ws.SetTopmost(tool, true);
    ws.Activate(main);
    EXPECT_EQ(ws.WindowAt({180, 80}), tool);
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// The overlay spans main and tool and reaches past both.
TEST_F(WindowHitTest, AnOverlayIsSeenThroughAndTakesNeitherFocusNorActivation) {
    ws.Activate(main);
    ws.SetFocus(main);
    const WindowId overlay = ws.CreateOverlay({0, 0, 260, 100}, 0x00FF00);
    ws.Show(overlay);
    EXPECT_TRUE(ws.IsVisible(overlay));
    // Hit testing looks through the overlay to what lies beneath it.
    EXPECT_EQ(ws.WindowAt({25, 25}), inPanel);
    EXPECT_EQ(ws.WindowAt({180, 80}), tool);
    // (255, 5) lies past main (x 0 to 199) and past tool (x 150 to 249), so only the overlay
    // covers it.
    EXPECT_EQ(ws.WindowAt({255, 5}), kNoWindow);  // nothing of ours but the overlay there
    // Showing the overlay leaves activation and focus where SetFocus and Activate put them.
    EXPECT_EQ(ws.ActiveWindow(), main);
    EXPECT_EQ(ws.FocusWindow(), main);
    // It shows above every window on the screen.
    EXPECT_EQ(ws.GrabScreen({180, 80, 1, 1}).Pixel(0, 0), 0x00FF00u);
}

// The local panel shadows the fixture's member. The owner is made with the same true flag as tool.
TEST_F(WindowHitTest, APanelLiesAboveItsOwnerWhereverItIsAndGoesWithIt) {
    const WindowId owner = ws.CreateTopLevel("owner", {300, 0, 200, 200}, 0, true);
    ws.Show(owner);
    const WindowId panel = ws.CreatePanel(owner, {350, 50, 80, 40}, 0);
    ws.Show(panel);
    EXPECT_EQ(ws.WindowAt({360, 60}), panel);
    EXPECT_EQ(ws.WindowAt({310, 10}), owner);
    ws.Activate(owner);
    // Activating the owner does not bring it above its panel.
    EXPECT_EQ(ws.WindowAt({360, 60}), panel);
    // Dragged beyond its owner it is still the panel under the pointer.
    ws.Move(panel, 480, 190);
    // The panel now spans x 480 to 559 and y 190 to 229, partly outside the owner (x 300 to 499, y
    // 0 to 199), yet it still wins the hit.
    EXPECT_EQ(ws.WindowAt({490, 200}), panel);
    ws.Destroy(owner);
    // Destroying the owner takes the panel with it.
    EXPECT_FALSE(ws.Exists(panel));
}

}  // namespace
}  // namespace nv
