// Dialog answers, recorded messages and beeps, and the clipboard in scripted mode.
#include <gtest/gtest.h>

#include "platform/window_system.h"

namespace nv {
namespace {

TEST(ScriptedDialogs, MessageBoxesAreRecordedAndAnsweredFromTheQueue) {
    WindowSystem ws(Mode::Scripted);
    ws.QueueMessageAnswer(kAnswerNo);
    EXPECT_EQ(ws.MessageBox(kNoWindow, "確認", "削除しますか？", MessageButtons::YesNo), kAnswerNo);
    // Empty queue: the first button.
    EXPECT_EQ(ws.MessageBox(kNoWindow, "確認", "上書き？", MessageButtons::YesNo), kAnswerYes);
    EXPECT_EQ(ws.MessageBox(kNoWindow, "エラー", "開けません"), kAnswerOk);
    // An answer an Ok box does not have is not given.
    ws.QueueMessageAnswer(kAnswerNo);
    EXPECT_EQ(ws.MessageBox(kNoWindow, "注意", "x", MessageButtons::Ok), kAnswerOk);

    ASSERT_EQ(ws.Messages().size(), 4u);
    EXPECT_EQ(ws.Messages()[0].title, "確認");
    EXPECT_EQ(ws.Messages()[0].text, "削除しますか？");
    EXPECT_EQ(ws.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ws.Messages()[2].buttons, MessageButtons::Ok);

    ws.Beep();
    ws.Beep();
    EXPECT_EQ(ws.BeepCount(), 2);
}

TEST(ScriptedDialogs, ChoosersAnswerInQueueOrderThenCancel) {
    WindowSystem ws(Mode::Scripted);
    ws.QueueDialogAnswer("/tmp/a.png");
    ws.QueueDialogAnswer(std::nullopt);
    ws.QueueDialogAnswer("/tmp/b.bmp");
    EXPECT_EQ(ws.SaveFileDialog("名前を付けて保存", {"ＰＮＧ ファイル(*.PNG)"}, ""), "/tmp/a.png");
    EXPECT_EQ(ws.OpenFileDialog("開く", {}, ""), std::nullopt);
    EXPECT_EQ(ws.OpenFileDialog("開く", {}, ""), "/tmp/b.bmp");
    EXPECT_EQ(ws.OpenFileDialog("開く", {}, ""), std::nullopt);

    ws.QueueColourAnswer(Rgb(1, 2, 3));
    EXPECT_EQ(ws.ChooseColour(0), Rgb(1, 2, 3));
    EXPECT_EQ(ws.ChooseColour(0), std::nullopt);

    FontSpec font;
    font.face = "ＭＳ 明朝";
    font.cellHeight = 30;
    ws.QueueFontAnswer(font);
    std::optional<FontSpec> chosen = ws.ChooseFont(FontSpec{});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->face, "ＭＳ 明朝");
    EXPECT_EQ(chosen->cellHeight, 30);
    EXPECT_EQ(ws.ChooseFont(FontSpec{}), std::nullopt);
}

TEST(ScriptedDialogs, PopupMenuAnswersOnlyEntriesTheUserCouldPick) {
    WindowSystem ws(Mode::Scripted);
    const std::vector<MenuEntry> menu = {
        {"sel0010", "コピー", true, false},
        {"sep", "", true, false},
        {"sel0020", "削除", false, false},
        {"sel0030", "格子", true, true},
    };
    struct Case {
        std::optional<std::string> queued;
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"sel0010", "sel0010"},
        {"sel0030", "sel0030"},      // checked entries can be picked
        {"sel0020", std::nullopt},   // disabled
        {"sep", std::nullopt},       // separators are not entries
        {"sel9999", std::nullopt},   // not in this menu
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ws.QueueMenuAnswer(c.queued);
        EXPECT_EQ(ws.PopupMenu({10, 10}, menu), c.answer) << c.queued.value_or("(dismissed)");
    }
    EXPECT_EQ(ws.PopupMenu({10, 10}, menu), std::nullopt);
}

TEST(ScriptedDialogs, ClipboardHoldsTheLastTextOrImage) {
    WindowSystem ws(Mode::Scripted);
    EXPECT_EQ(ws.ClipboardText(), std::nullopt);
    EXPECT_EQ(ws.ClipboardImage(), std::nullopt);

    ws.SetClipboardText("C:\\図\\a.png");
    EXPECT_EQ(ws.ClipboardText(), "C:\\図\\a.png");

    Bitmap picture(3, 2, Rgb(10, 20, 30));
    picture.SetPixel(2, 1, Rgb(200, 0, 0));
    ws.SetClipboardImage(picture);
    EXPECT_EQ(ws.ClipboardImage(), picture);
    EXPECT_EQ(ws.ClipboardText(), std::nullopt);

    ws.SetClipboardText("x");
    EXPECT_EQ(ws.ClipboardImage(), std::nullopt);
}

}  // namespace
}  // namespace nv
