// Dialog answers, recorded messages and beeps, and the clipboard in scripted mode.
#include <gtest/gtest.h>

#include "platform/window_system.h"

namespace nv {
namespace {

// Each MessageBox call is recorded in Messages() in call order, whatever it answers. Index 2 is
// the box called with no buttons argument, and its record shows that it defaults to Ok.
TEST(ScriptedDialogs, MessageBoxesAreRecordedAndAnsweredFromTheQueue) {
    WindowSystem ws(Mode::Scripted);
    ws.QueueMessageAnswer(kAnswerNo);
    // The queued No is used by this first box, so the next box finds the queue empty.
    EXPECT_EQ(ws.MessageBox(kNoWindow, "確認", "削除しますか？", MessageButtons::YesNo), kAnswerNo);
    // Empty queue: the first button.
    EXPECT_EQ(ws.MessageBox(kNoWindow, "確認", "上書き？", MessageButtons::YesNo), kAnswerYes);
    EXPECT_EQ(ws.MessageBox(kNoWindow, "エラー", "開けません"), kAnswerOk);
    // An answer an Ok box does not have is not given.
    ws.QueueMessageAnswer(kAnswerNo);
    // The queued No is not returned because an Ok box offers no No, so the box answers Ok.
    EXPECT_EQ(ws.MessageBox(kNoWindow, "注意", "x", MessageButtons::Ok), kAnswerOk);

    ASSERT_EQ(ws.Messages().size(), 4u);
    EXPECT_EQ(ws.Messages()[0].title, "確認");
    EXPECT_EQ(ws.Messages()[0].text, "削除しますか？");
    EXPECT_EQ(ws.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ws.Messages()[2].buttons, MessageButtons::Ok);

    // BeepCount reports how many times Beep was called, two here.
    ws.Beep();
    ws.Beep();
    EXPECT_EQ(ws.BeepCount(), 2);
}

// Save and open choosers read one shared queue: the save dialog takes the first path, a queued
// nullopt stands for a cancelled dialog, and once the queue is empty every chooser returns
// nullopt. Colours and fonts have queues of their own, and each answers nullopt in the same way
// once it is empty.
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
    // The FontSpec passed in does not shape the answer: the queued face and cell height come back
    // unchanged.
    std::optional<FontSpec> chosen = ws.ChooseFont(FontSpec{});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->face, "ＭＳ 明朝");
    EXPECT_EQ(chosen->cellHeight, 30);
    EXPECT_EQ(ws.ChooseFont(FontSpec{}), std::nullopt);
}

// A queued name is returned only when it belongs to an enabled entry of the offered menu that is
// not a separator. Any other name, or a queued nullopt, counts as a dismissed menu.
TEST(ScriptedDialogs, PopupMenuAnswersOnlyEntriesTheUserCouldPick) {
    WindowSystem ws(Mode::Scripted);
    const std::vector<MenuEntry> menu = {
        {.name = "sel0010", .caption = "コピー"},
        {.name = "sep", .caption = ""},
        {.name = "sel0020", .caption = "削除", .enabled = false},
        {.name = "sel0030", .caption = "格子", .checked = true, .mark = MenuMark::Check},
    };
    struct Case {
        std::optional<std::string> queued;
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"sel0010", "sel0010"},       {"sel0030", "sel0030"},  // checked entries can be picked
        {"sel0020", std::nullopt},                             // disabled
        {"sep", std::nullopt},                                 // separators are not entries
        {"sel9999", std::nullopt},                             // not in this menu
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ws.QueueMenuAnswer(c.queued);
        EXPECT_EQ(ws.PopupMenu({10, 10}, menu), c.answer) << c.queued.value_or("(dismissed)");
    }
    EXPECT_EQ(ws.PopupMenu({10, 10}, menu), std::nullopt);
}

// Builds a two-level menu. Outer submenu sel0150 holds the inner submenu sel0160 and the check
// item sel0163, and the inner one holds two radio items on either side of a separator.
TEST(ScriptedDialogs, AnItemInsideASubmenuIsPickedOnlyWhenEverySubmenuAboveIsEnabled) {
    WindowSystem ws(Mode::Scripted);
    const MenuEntry inner{
        .name = "sel0160",
        .caption = "線の太さ",
        .children = {{.name = "sel0161",
                      .caption = "プログラムで設定",
                      .checked = true,
                      .mark = MenuMark::Radio},
                     {.name = "sep0251"},
                     {.name = "sel0162", .caption = "値を指定", .mark = MenuMark::Radio}}};
    const MenuEntry outer{
        .name = "sel0150",
        .caption = "線種",
        .children = {
            inner,
            {.name = "sel0163", .caption = "アンチエイリアシング", .mark = MenuMark::Check}}};
    struct Case {
        const char* name;
        bool outerEnabled, innerEnabled;
        std::string queued;
        std::optional<std::string> answer;
    };
    // An item can be picked only when every submenu on its path is enabled. Disabling the inner
    // submenu still leaves sel0163, which sits directly under the outer one, but disabling the
    // outer blocks everything below it. A submenu's own name is never an answer.
    const Case cases[] = {
        {"two levels down, all enabled", true, true, "sel0162", "sel0162"},
        {"one level down", true, true, "sel0163", "sel0163"},
        {"a submenu is no choice", true, true, "sel0160", std::nullopt},
        {"the inner submenu disabled", true, false, "sel0161", std::nullopt},
        {"the inner submenu disabled, its sibling", true, false, "sel0163", "sel0163"},
        {"the outer submenu disabled", false, true, "sel0161", std::nullopt},
        {"the outer submenu disabled, its own item", false, true, "sel0163", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a copy of outer, so its enabled flags never carry over to the next
        // case; children[0] is the inner submenu.
        MenuEntry top = outer;
        top.enabled = c.outerEnabled;
        top.children[0].enabled = c.innerEnabled;
        ws.QueueMenuAnswer(c.queued);
        EXPECT_EQ(ws.PopupMenu({5, 6}, {top}), c.answer);
    }
    // Each menu is kept as it was offered.
    ASSERT_EQ(ws.PopupMenus().size(), std::size(cases));
    // The last case disabled the outer submenu, and the recorded copy shows that flag with every
    // nested caption intact; children[2] of the inner submenu is the item after the separator.
    EXPECT_EQ(ws.PopupMenus().back().at, (Point{5, 6}));
    EXPECT_FALSE(ws.PopupMenus().back().entries[0].enabled);
    EXPECT_EQ(ws.PopupMenus().back().entries[0].children[0].children[2].caption, "値を指定");
}

// Text and image share one clipboard: setting either one clears the other, so reading the kind not
// set last gives nullopt.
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

// ProbeClipboard answers None when the clipboard is empty and Image when it holds only a picture.
// It answers Text whenever text is present, even next to a picture from SetClipboardTextAndImage,
// and a later SetClipboardText drops that picture.
TEST(ScriptedDialogs, TheClipboardProbeNamesWhatTheClipboardOffersFirst) {
    WindowSystem ws(Mode::Scripted);
    EXPECT_EQ(ws.ProbeClipboard(), ClipboardKind::None);
    const Bitmap picture(2, 2, Rgb(1, 2, 3));
    ws.SetClipboardImage(picture);
    EXPECT_EQ(ws.ProbeClipboard(), ClipboardKind::Image);
    ws.SetClipboardTextAndImage("x+y", picture);
    EXPECT_EQ(ws.ProbeClipboard(), ClipboardKind::Text);
    EXPECT_EQ(ws.ClipboardText(), "x+y");
    EXPECT_EQ(ws.ClipboardImage(), picture);
    ws.SetClipboardText("z");
    EXPECT_EQ(ws.ProbeClipboard(), ClipboardKind::Text);
    EXPECT_EQ(ws.ClipboardImage(), std::nullopt);
}

}  // namespace
}  // namespace nv
