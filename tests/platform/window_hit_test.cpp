// Which of our windows lies under a point.
#include <gtest/gtest.h>

#include "platform/window_system.h"

namespace nv {
namespace {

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
        WindowId WindowHitTest::*expected;
    };
    const Case cases[] = {
        {{5, 5}, &WindowHitTest::main},      {{15, 15}, &WindowHitTest::panel},
        {{25, 25}, &WindowHitTest::inPanel}, {{110, 20}, &WindowHitTest::earlier},
        {{130, 40}, &WindowHitTest::later},  // later sibling over the earlier one
        {{180, 80}, &WindowHitTest::tool},   // created after main, so above it
    };
    for (const Case& c : cases)
        EXPECT_EQ(ws.WindowAt(c.at), this->*c.expected) << c.at.x << "," << c.at.y;
    EXPECT_EQ(ws.WindowAt({300, 300}), kNoWindow);
}

TEST_F(WindowHitTest, HiddenMinimisedAndRaisedWindowsAreHonoured) {
    ws.Show(inPanel, false);
    EXPECT_EQ(ws.WindowAt({25, 25}), panel);

    ws.Activate(earlier);
    EXPECT_EQ(ws.WindowAt({130, 40}), earlier);

    // A plain window in the tool window's place: activating main brings main above it.
    ws.Show(tool, false);
    const WindowId plain = ws.CreateTopLevel("plain", {150, 0, 100, 100}, 0);
    ws.Show(plain);
    ws.Activate(main);
    EXPECT_EQ(ws.WindowAt({180, 80}), main);
    ws.Minimise(main);
    EXPECT_EQ(ws.WindowAt({180, 80}), plain);
    EXPECT_EQ(ws.WindowAt({5, 5}), kNoWindow);
}

TEST_F(WindowHitTest, ToolWindowsFloatAboveAnActivatedWindow) {
    const WindowId plain = ws.CreateTopLevel("plain", {150, 0, 100, 100}, 0);
    ws.Show(plain);
    EXPECT_EQ(ws.WindowAt({180, 80}), plain);
    ws.Activate(main);
    EXPECT_EQ(ws.WindowAt({180, 80}), tool);
    ws.Activate(tool);
    ws.Activate(plain);
    EXPECT_EQ(ws.WindowAt({180, 80}), tool);
}

TEST_F(WindowHitTest, TopmostWindowStaysAboveActivatedOnes) {
    ws.SetTopmost(tool, true);
    ws.Activate(main);
    EXPECT_EQ(ws.WindowAt({180, 80}), tool);
}

}  // namespace
}  // namespace nv
