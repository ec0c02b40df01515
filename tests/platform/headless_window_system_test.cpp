// The batch commands' window system: real windows and surfaces with nobody in front of them.
// Nothing may wait for an answer, and every question gets the answer that agrees to nothing.
#include <gtest/gtest.h>

#include "platform/window_system.h"

namespace nv {
namespace {

ScriptStep Step(ScriptStep::Kind kind) {
    ScriptStep step;
    step.kind = kind;
    return step;
}

TEST(HeadlessWindowSystem, MessagesGoToStderrAndAgreeToNothing) {
    WindowSystem ws(Mode::Headless);
    testing::internal::CaptureStderr();
    const int yesNo = ws.MessageBox(kNoWindow, "確認メッセージ", "削除しますか？\n元に戻せません。",
                                    MessageButtons::YesNo);
    const int ok = ws.MessageBox(kNoWindow, "HEAP ERROR", "合成記号を作成する事が出来ません。");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(yesNo, kAnswerNo);
    EXPECT_EQ(ok, kAnswerOk);
    // One line a box, so a script reading stderr line by line gets each whole.
    EXPECT_EQ(err,
              "確認メッセージ: 削除しますか？ 元に戻せません。\n"
              "HEAP ERROR: 合成記号を作成する事が出来ません。\n");
    ASSERT_EQ(ws.Messages().size(), 2u);
    EXPECT_EQ(ws.Messages()[0].text, "削除しますか？\n元に戻せません。");
    ws.Beep();
    EXPECT_EQ(ws.BeepCount(), 1);
}

TEST(HeadlessWindowSystem, TakesNoScriptNoQueuedAnswersAndNoInput) {
    WindowSystem ws(Mode::Headless);
    const WindowId main = ws.CreateTopLevel("main", {0, 0, 300, 200}, 0xFFFFFF);
    ws.QueueScript({Step(ScriptStep::Kind::LeftDown), Step(ScriptStep::Kind::Wait)});
    ws.QueueMessageAnswer(kAnswerYes);
    ws.QueueDialogAnswer("/tmp/a.png");
    ws.QueueColourAnswer(0x0000FF);
    ws.QueueFontAnswer(FontSpec{});
    ws.QueueMenuAnswer("sel0010");

    EXPECT_TRUE(ws.InputStalled());
    EXPECT_FALSE(ws.PumpEvents(100));
    EXPECT_FALSE(ws.LeftButtonDown());
    EXPECT_FALSE(ws.KeyDown(vk::kReturn));
    EXPECT_EQ(ws.CursorPos(), (Point{0, 0}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(ws.MessageBox(main, "t", "x", MessageButtons::YesNo), kAnswerNo);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ws.SaveFileDialog("保存", {}, ""), std::nullopt);
    EXPECT_EQ(ws.OpenFileDialog("開く", {}, ""), std::nullopt);
    EXPECT_EQ(ws.ChooseColour(0), std::nullopt);
    EXPECT_EQ(ws.ChooseFont(FontSpec{}), std::nullopt);
    EXPECT_EQ(ws.PopupMenu({10, 10}, {{.name = "sel0010", .caption = "削除"}}), std::nullopt);
    EXPECT_FALSE(ws.EndRequested());
}

TEST(HeadlessWindowSystem, WindowsSurfacesAndClipboardAreReal) {
    WindowSystem ws(Mode::Headless);
    const WindowId main = ws.CreateTopLevel("main", {0, 0, 300, 200}, 0xFFFFFF);
    const WindowId child = ws.CreateChild(main, {224, 88, 20, 10}, 0x00FF00);
    ws.Show(child);
    EXPECT_EQ(ws.FrameRect(child).x - ws.FrameRect(main).x, 224);
    ws.Surface(child).SetPixel(3, 4, 0x123456);
    EXPECT_EQ(ws.ReadPixel(child, 3, 4), 0x123456u);
    ws.SetClipboardText("x");
    EXPECT_EQ(ws.ClipboardText(), "x");
}

// The end of the session as a script gives it: the program is to end, so loops waiting for the
// user stop and no dialog is shown any more.
TEST(ScriptedEndSession, StallsInputAndCancelsDialogs) {
    WindowSystem ws(Mode::Scripted);
    ws.QueueScript({Step(ScriptStep::Kind::LeftDown), Step(ScriptStep::Kind::EndSession),
                    Step(ScriptStep::Kind::Wait)});
    ws.PumpEvents();
    EXPECT_TRUE(ws.LeftButtonDown());
    EXPECT_FALSE(ws.InputStalled());
    EXPECT_FALSE(ws.EndRequested());
    ws.PumpEvents();
    EXPECT_TRUE(ws.EndRequested());
    EXPECT_TRUE(ws.InputStalled());  // a step is still queued, but nobody waits for it

    ws.QueueMessageAnswer(kAnswerYes);
    ws.QueueDialogAnswer("/tmp/a.png");
    EXPECT_EQ(ws.MessageBox(kNoWindow, "確認", "削除しますか？", MessageButtons::YesNo), kAnswerNo);
    EXPECT_EQ(ws.MessageBox(kNoWindow, "注意", "x"), kAnswerOk);
    EXPECT_EQ(ws.SaveFileDialog("保存", {}, ""), std::nullopt);
    EXPECT_EQ(ws.PopupMenu({0, 0}, {{.name = "a", .caption = "A"}}), std::nullopt);
}

TEST(ScriptedInputStalled, OnlyOnceTheScriptIsDone) {
    WindowSystem ws(Mode::Scripted);
    EXPECT_TRUE(ws.InputStalled());
    ws.QueueScript({Step(ScriptStep::Kind::LeftDown), Step(ScriptStep::Kind::LeftUp)});
    EXPECT_FALSE(ws.InputStalled());
    ws.PumpEvents();
    EXPECT_FALSE(ws.InputStalled());
    ws.PumpEvents();
    EXPECT_TRUE(ws.InputStalled());
}

}  // namespace
}  // namespace nv
