// The symbol window's popup menu: its items and captions, and which are enabled and checked for
// the symbols the program makes.
#include "palettes/symbol_popup_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "palettes/popup_items.h"

namespace nv {
namespace {

// The menu as an outline: one line per entry, "name caption", submenus indented by two blanks;
// separators show their name alone.
void Outline(const std::vector<MenuEntry>& entries, const std::string& indent, std::string& out) {
    // Depth-first walk: an entry's line is written before its children's, so the outline keeps
    // menu order and each submenu's items follow their heading one indent level deeper. An empty
    // caption adds no trailing blank.
    for (const MenuEntry& entry : entries) {
        out += indent + entry.name + (entry.caption.empty() ? "" : " " + entry.caption) + "\n";
        Outline(entry.children, indent + "  ", out);
    }
}

TEST(SymbolPopupMenu, ItemsCaptionsAndSeparatorsInMenuOrder) {
    std::string outline;
    Outline(SymbolPopupMenuItems(), "", outline);
    // The expected text fixes every name, caption and position at once. Captions with runs of
    // blanks, such as the bold item and the two indented correction items, must match byte for
    // byte.
    EXPECT_EQ(outline,
              "sel0000 ファイル\n"
              "  sel0010 上書き保存\n"
              "  sep0010\n"
              "  sel0020 名前を付けて保存\n"
              "  sep0020\n"
              "  sel0030 ファイル名だけをコピー\n"
              "sep0100\n"
              "sel0200 最初の状態に戻す\n"
              "sel0500 クリップボードにコピー\n"
              "sel0600 貼り付け\n"
              "sel0700 ウィンドウを削除\n"
              "sep0400\n"
              "sel0705 太    字\n"
              "sel0800 装飾/カラー/フォント\n"
              "  sel0810 加工/装飾/修正\n"
              "  sel0820 文字のカラー\n"
              "  sel0830 背景色\n"
              "  sep0840\n"
              "  sel0840 フォント\n"
              "sep0500\n"
              "sel0900 合成記号の要素の補正\n"
              "sel0901       位置の補正\n"
              "sel0902       大きさの補正\n"
              "sel0910 位置の指定\n"
              "sep0920\n"
              "sel1000 ユーザーズ記号ライブラリへ登録\n"
              "sel1100 グラフ情報ウィンドウを開く\n"
              "sep0600\n"
              "sel0100 伸縮方法\n"
              "  sel0110 縦横比で伸縮\n"
              "  sep0200\n"
              "  sel0111 任意のサイズで伸縮\n"
              "sel0150 線種\n"
              "  sel0160 線の太さ\n"
              "    sel0161 プログラムで設定\n"
              "    sep0251\n"
              "    sel0162 値を指定\n"
              "  sep0252\n"
              "  sel0163 アンチエイリアシング\n"
              "sep0250\n"
              "sel1700 ウィンドウのサイズだけ変更\n"
              "sel1300 回転\n"
              "sel1400 回転前の状態に戻す\n"
              "sel1200 細線化\n"
              "sep0700\n"
              "sel1500 印刷\n"
              "sep0800\n"
              "sel1600 プロパティ\n");
    // Marks tell what kind of tick an item shows when checked. Check is for standalone toggles and
    // Radio for one choice of a group, such as the stretch mode or line width. sel0200 is a plain
    // command and must carry none.
    const std::vector<MenuEntry> menu = SymbolPopupMenuItems();
    EXPECT_EQ(FindMenuEntry(menu, "sel0030")->mark, MenuMark::Check);
    EXPECT_EQ(FindMenuEntry(menu, "sel0111")->mark, MenuMark::Radio);
    EXPECT_EQ(FindMenuEntry(menu, "sel0162")->mark, MenuMark::Radio);
    EXPECT_EQ(FindMenuEntry(menu, "sel0705")->mark, MenuMark::Check);
    EXPECT_EQ(FindMenuEntry(menu, "sel0200")->mark, MenuMark::None);
}

// A symbol of the given kind with elements of the given kinds (bare 16-byte headers).
SymbolRecord Symbol(uint8_t kind, std::vector<uint8_t> elementKinds) {
    // Elements are written back to back into states[1].data. Each header claims exactly its own 16
    // bytes, so the data steps from one element to the next and ends exactly at dataSize.
    SymbolRecord r;
    r.kind = kind;
    r.elementCount = int16_t(elementKinds.size());
    for (uint8_t element : elementKinds) {
        // The current end of the data, so each new header goes right after the previous one.
        const size_t at = r.states[1].data.size();
        PutElementHeader(r.states[1].data, at,
                         {.elementKind = element, .elementSize = int32_t(kElementHeaderSize)});
    }
    // dataSize matches the bytes written. The "cannot be walked" case later lowers it to 8,
    // shorter than a single header.
    r.dataSize = int32_t(r.states[1].data.size());
    return r;
}

// The record is taken by value and changed in the copy, so a case can derive from the shared text
// symbol without altering it for the other cases.
template <typename Change>
SymbolRecord With(SymbolRecord r, Change change) {
    change(r);
    return r;
}

// Items whose state depends on the symbol; every other item is always enabled and unchecked
// (the correction heading and 細線化 always disabled).
const std::set<std::string> kSwitchedEnabled = {"sel0010", "sel0100", "sel0150", "sel0600",
                                                "sel0705", "sel0840", "sel1300", "sel1400",
                                                "sel0901", "sel0902", "sel1100"};
// Any checked item must be in this set; a check found outside it fails the test for that case.
const std::set<std::string> kSwitchedChecked = {"sel0030", "sel0110", "sel0111",
                                                "sel0161", "sel0162", "sel0163",
                                                "sel0705", "sel1300", "sel1700"};
// These must never appear enabled, whatever the symbol, clipboard or setting.
const std::set<std::string> kNeverEnabled = {"sel0900", "sel1200"};

// Splits a blank-separated list into a set. An empty string gives an empty set, which is how "" in
// a case means nothing is switched on.
std::set<std::string> Names(const std::string& list) {
    std::set<std::string> names;
    std::istringstream in(list);
    for (std::string name; in >> name;) names.insert(name);
    return names;
}

void Collect(const std::vector<MenuEntry>& entries, std::set<std::string>& enabled,
             std::set<std::string>& checked) {
    // An entry with an empty caption is skipped together with its children. Other entries are
    // recorded and then searched recursively, so submenu items count too.
    for (const MenuEntry& entry : entries) {
        if (entry.caption.empty()) continue;
        if (entry.enabled) enabled.insert(entry.name);
        if (entry.checked) checked.insert(entry.name);
        Collect(entry.children, enabled, checked);
    }
}

// Each case sets a symbol, a clipboard kind and the copy-file-name-only flag. It then compares the
// switched items that came out enabled and checked with the case's two lists.
TEST(SymbolPopupMenu, EnabledAndCheckedItemsFollowTheSymbol) {
    // The kind values are combined with |, as in T | G for a symbol holding both text and a graph.
    constexpr uint8_t T = kKindText, I = kKindImage, G = kKindGraph;
    const SymbolRecord text = Symbol(T, {T});
    struct Case {
        const char* name;
        SymbolRecord record;
        ClipboardKind clipboard;
        bool copyFileNameOnly;
        const char* enabled;  // of the switched items
        const char* checked;
    };
    const Case cases[] = {
        {"plain text", text, ClipboardKind::None, false, "sel0705 sel0840 sel1300", ""},
        {"bold text", With(text, [](SymbolRecord& r) { r.states[1].boldFlag = 1; }),
         ClipboardKind::None, false, "sel0705 sel0840 sel1300", "sel0705"},
        {"text composite", Symbol(T, {T, T}), ClipboardKind::None, false,
         "sel0705 sel1300 sel0901 sel0902", ""},
        {"text and graph", Symbol(T | G, {T, G}), ClipboardKind::None, false,
         "sel0705 sel0901 sel0902 sel1100", ""},
        {"graph", Symbol(G, {G}), ClipboardKind::None, false, "sel0100 sel1100", "sel0110"},
        {"two graph elements", Symbol(G, {G, G}), ClipboardKind::None, false,
         "sel0100 sel0901 sel0902", "sel0110"},
        {"graph data that cannot be walked",
         With(Symbol(G, {G}), [](SymbolRecord& r) { r.dataSize = 8; }), ClipboardKind::None, false,
         "sel0100", "sel0110"},
        {"flat image", Symbol(I, {I}), ClipboardKind::None, false, "sel0100 sel0150 sel1300",
         "sel0110 sel0161"},
        {"image to any size, line width given, anti-aliased, window size only",
         With(Symbol(I, {I}),
              [](SymbolRecord& r) {
                  // Compared with the "flat image" case, stretchMode 1 moves the check from
                  // sel0110 to sel0111 and lineWidth 3 moves it from sel0161 to sel0162. antialias
                  // and windowSizeOnly add sel0163 and sel1700.
                  r.states[1].stretchMode = 1;
                  r.states[1].lineWidth = 3;
                  r.states[1].antialias = 1;
                  r.states[1].windowSizeOnly = 1;
              }),
         ClipboardKind::None, false, "sel0100 sel0150 sel1300", "sel0111 sel0162 sel0163 sel1700"},
        {"text and image", Symbol(T | I, {T, I}), ClipboardKind::None, false,
         "sel0150 sel0705 sel1300 sel0901 sel0902", "sel0161"},
        {"rotated text and image",
         With(Symbol(T | I, {T, I}), [](SymbolRecord& r) { r.hasImage = -1; }), ClipboardKind::None,
         false, "sel0705 sel1300 sel1400", "sel1300"},
        {"rotated image", With(Symbol(I, {I}), [](SymbolRecord& r) { r.hasImage = -1; }),
         ClipboardKind::None, false, "sel0100 sel1300 sel1400", "sel0110 sel1300"},
        {"saved text, file name only", With(text, [](SymbolRecord& r) { r.fileNameIndex = 3; }),
         ClipboardKind::None, true, "sel0010 sel0705 sel0840 sel1300", "sel0030"},
        {"text on the clipboard", text, ClipboardKind::Text, false,
         "sel0600 sel0705 sel0840 sel1300", ""},
        {"a picture on the clipboard", text, ClipboardKind::Image, false,
         "sel0600 sel0705 sel0840 sel1300", ""},
    };
    for (const Case& c : cases) {
        // Labels any failure below with the case's name.
        SCOPED_TRACE(c.name);
        std::set<std::string> enabled, checked;
        Collect(SymbolPopupMenu(c.record, c.clipboard, c.copyFileNameOnly), enabled, checked);
        std::set<std::string> switchedOn, switchedChecked;
        // Enabled items outside kSwitchedEnabled are left out of switchedOn; they are held to the
        // plain list further down instead.
        for (const std::string& name : enabled) {
            EXPECT_FALSE(kNeverEnabled.count(name)) << name;
            if (kSwitchedEnabled.count(name)) switchedOn.insert(name);
        }
        // Every checked item goes into switchedChecked, so an unexpected check fails both here and
        // in the set comparison.
        for (const std::string& name : checked) {
            EXPECT_TRUE(kSwitchedChecked.count(name)) << name;
            switchedChecked.insert(name);
        }
        // Comparing whole sets catches a switched item wrongly on as well as one wrongly off. For
        // example, "graph" expects exactly sel0100 and sel1100, so sel1300 enabled for a graph
        // would fail.
        EXPECT_EQ(switchedOn, Names(c.enabled));
        EXPECT_EQ(switchedChecked, Names(c.checked));
        // Everything else stays enabled.
        std::set<std::string> all, unused;
        // Only items enabled in the plain item list land in all. The loop therefore requires just
        // those that are enabled there and not switched; an item disabled in the plain list is not
        // required here.
        Collect(SymbolPopupMenuItems(), all, unused);
        for (const std::string& name : all) {
            if (kSwitchedEnabled.count(name)) continue;
            EXPECT_TRUE(enabled.count(name)) << name;
        }
    }
}

}  // namespace
}  // namespace nv
