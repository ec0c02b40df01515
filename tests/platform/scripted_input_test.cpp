// Script steps, polled input and the event codes that controls and windows raise.
#include <gtest/gtest.h>

#include <vector>

#include "platform/window_system.h"
#include "tests/support/script_steps.h"

namespace nv {
namespace {

using Kind = ScriptStep::Kind;

using test::Key;
using test::MoveTo;
using test::On;
using test::Resize;
using test::Step;

// Each test gets a scripted window system whose event sink appends every raised code to codes,
// plus a shown 300×200 top-level window, main.
class ScriptedInput : public ::testing::Test {
  protected:
    void SetUp() override {
        ws.SetEventSink([this](int code) { codes.push_back(code); });
        main = ws.CreateTopLevel("main", {0, 0, 300, 200}, 0);
        ws.Show(main);
    }
    // Pumps until the script has run, one step per pass.
    void RunScript(const std::vector<ScriptStep>& steps) {
        // Once ScriptDone reports true, one more pass is pumped before the test checks the
        // results.
        ws.QueueScript(steps);
        while (!ws.ScriptDone()) ws.PumpEvents(0);
        ws.PumpEvents(0);
    }
    WindowSystem ws{Mode::Scripted};
    WindowId main{};
    std::vector<int> codes;
};

// Six steps and six pumps: after pump n, the cursor, the left button and F8 reflect the first n
// steps. For example, the fourth pump moves the cursor to (60,70) while both presses are still
// held. EventPending is true while steps remain and false once the script is done.
TEST_F(ScriptedInput, StepsAdvanceOnePerPump) {
    ws.QueueScript({MoveTo({40, 50}), Step(Kind::LeftDown), Key(Kind::KeyDown, vk::kF8),
                    MoveTo({60, 70}), Step(Kind::LeftUp), Key(Kind::KeyUp, vk::kF8)});
    struct Expect {
        Point cursor;
        bool left;
        bool f8;
    };
    const Expect afterEachPump[] = {
        {{40, 50}, false, false}, {{40, 50}, true, false}, {{40, 50}, true, true},
        {{60, 70}, true, true},   {{60, 70}, false, true}, {{60, 70}, false, false},
    };
    for (const Expect& e : afterEachPump) {
        EXPECT_TRUE(ws.EventPending());
        ws.PumpEvents();
        EXPECT_EQ(ws.CursorPos(), e.cursor);
        EXPECT_EQ(ws.LeftButtonDown(), e.left);
        EXPECT_EQ(ws.KeyDown(vk::kF8), e.f8);
        EXPECT_FALSE(ws.RightButtonDown());
    }
    EXPECT_TRUE(ws.ScriptDone());
    EXPECT_FALSE(ws.EventPending());
}

// Programmatic SetText, ComboAdd and ComboClear raise no code. The same edits arriving as script
// steps raise each control's code once, in step order: 11, 12, 13.
TEST_F(ScriptedInput, UserEditsRaiseTheirCodeButTextFromTheProgramDoesNot) {
    WindowId line = ws.CreateEdit(main, {0, 0, 100, 20}, 11);
    WindowId memo = ws.CreateEdit(main, {0, 30, 100, 60}, 12, true);
    WindowId combo = ws.CreateComboBox(main, {0, 100, 100, 20}, 13);
    ws.ComboAdd(combo, "一");
    ws.ComboAdd(combo, "二");
    ws.SetText(line, "x");
    ws.SetText(memo, "y");
    ws.SetText(combo, "二");
    ws.ComboClear(combo);
    ws.ComboAdd(combo, "三");
    ws.ComboAdd(combo, "四");
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(ws.Text(line), "x");

    RunScript({On(Kind::SetText, line, "x²"), On(Kind::SetText, memo, "行1\n行2"),
               On(Kind::SetText, combo, "四")});
    EXPECT_EQ(codes, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(ws.Text(line), "x²");
    EXPECT_EQ(ws.Text(memo), "行1\n行2");
    EXPECT_EQ(ws.Text(combo), "四");
    // Choosing 四 from the script changed only the shown text. The list still holds the two items
    // added after the clear, and index 2, past its end, reads as an empty string.
    EXPECT_EQ(ws.ComboCount(combo), 2);
    EXPECT_EQ(ws.ComboItem(combo, 0), "三");
    EXPECT_EQ(ws.ComboItem(combo, 2), "");
}

// The button raises 21, and the checkbox raises 22 while flipping from checked to unchecked. A
// press on the disabled button raises nothing and leaves it disabled.
TEST_F(ScriptedInput, PressClicksButtonsAndTogglesCheckBoxes) {
    WindowId button = ws.CreateButton(main, {0, 0, 60, 20}, "実　行", 21);
    WindowId check = ws.CreateCheckBox(main, {0, 30, 60, 20}, "格子", 22);
    WindowId off = ws.CreateButton(main, {0, 60, 60, 20}, "無効", 23);
    ws.Enable(off, false);
    ws.SetChecked(check, true);
    EXPECT_TRUE(codes.empty());

    RunScript({On(Kind::Press, button), On(Kind::Press, check), On(Kind::Press, off)});
    EXPECT_EQ(codes, (std::vector<int>{21, 22}));
    EXPECT_FALSE(ws.IsChecked(check));
    EXPECT_FALSE(ws.IsEnabled(off));
    EXPECT_EQ(ws.Text(button), "実　行");
}

// The close step raises close code 99, but main still exists and stays visible.
TEST_F(ScriptedInput, CloseIsRefusedAndRaisesTheCloseCode) {
    ws.SetCloseCode(main, 99);
    RunScript({On(Kind::Close, main)});
    EXPECT_EQ(codes, (std::vector<int>{99}));
    EXPECT_TRUE(ws.Exists(main));
    EXPECT_TRUE(ws.IsVisible(main));
}

// A resize step sets both the client rect and the drawing surface to 320×240. Minimising gives a
// zero-width client rect and restoring brings 320 back; each of the three steps raises code 7.
TEST_F(ScriptedInput, ResizeMinimiseAndRestoreRaiseTheResizeCode) {
    ws.SetResizeCode(main, 7);
    RunScript({Resize(main, 320, 240)});
    EXPECT_EQ(ws.ClientRect(main), (Rect{0, 0, 320, 240}));
    EXPECT_EQ(ws.Surface(main).Dimensions(), (Size{320, 240}));

    RunScript({On(Kind::Minimise, main)});
    EXPECT_EQ(ws.ClientRect(main).width, 0);
    RunScript({On(Kind::Restore, main)});
    EXPECT_EQ(ws.ClientRect(main).width, 320);
    EXPECT_EQ(codes, (std::vector<int>{7, 7, 7}));
}

// Only main has a drop code, so the drop on other raises nothing and is not remembered.
TEST_F(ScriptedInput, DropRemembersTheFileOnlyWhereDropsAreTaken) {
    WindowId other = ws.CreateTopLevel("other", {0, 0, 10, 10}, 0);
    ws.SetDropCode(main, 31);
    RunScript(
        {On(Kind::DropFile, other, "/tmp/ignored.png"), On(Kind::DropFile, main, "/tmp/図.bmp")});
    EXPECT_EQ(codes, (std::vector<int>{31}));
    EXPECT_EQ(ws.DroppedFile(), "/tmp/図.bmp");
}

// A non-empty Compose opens the conversion. An empty Compose closes it straight away only when no
// Enter is held; otherwise it stays open until that Enter's key-up. A plain Enter pressed and
// released afterwards changes nothing.
TEST_F(ScriptedInput, ConversionCountsAsOpenUntilItsConfirmingEnterIsReleased) {
    WindowId edit = ws.CreateEdit(main, {0, 0, 100, 20}, 1);
    EXPECT_FALSE(ws.ImeConversionOpen(edit));
    struct Step {
        ScriptStep step;
        bool open;
    };
    const Step steps[] = {
        {On(Kind::Compose, edit, "えっくす"), true},
        {Key(Kind::KeyDown, vk::kReturn), true},
        {On(Kind::Compose, edit, ""), true},  // confirmed by the Enter still held
        {Key(Kind::KeyUp, vk::kReturn), false},
        {Key(Kind::KeyDown, vk::kReturn), false},  // a plain Enter afterwards
        {Key(Kind::KeyUp, vk::kReturn), false},
        {On(Kind::Compose, edit, "か"), true},
        {On(Kind::Compose, edit, ""), false},  // cancelled without Enter
    };
    for (const Step& s : steps) {
        RunScript({s.step});
        EXPECT_EQ(ws.ImeConversionOpen(edit), s.open) << int(s.step.kind) << " " << s.step.text;
    }
}

// Steps aimed at window 999, which does not exist, raise no codes. A Compose on main, a top-level
// window rather than an edit, leaves ImeConversionOpen false.
TEST_F(ScriptedInput, StepsOnMissingWindowsAreIgnored) {
    RunScript({On(Kind::SetText, 999, "x"), On(Kind::Press, 999), On(Kind::Close, 999),
               Resize(999, 5, 5), On(Kind::Compose, main, "x")});
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(ws.ImeConversionOpen(main));
}

}  // namespace
}  // namespace nv
