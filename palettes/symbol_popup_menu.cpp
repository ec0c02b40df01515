/*
 * Builds the popup menu as a tree of MenuEntry values and then fits it to one symbol: each call to
 * SymbolPopupMenu makes the full tree afresh from SymbolPopupMenuItems and sets enabled and
 * checked flags by name through MenuSetter, which looks entries up with the recursive
 * FindMenuEntry. Every flag is read from the base state, states[1], and from the symbol's kind
 * bits. Nothing is kept between calls.
 */
#include "palettes/symbol_popup_menu.h"

#include "palettes/popup_items.h"
#include "symbols/element_walk.h"

namespace nv {

namespace {

using namespace popup_item;

MenuEntry Item(std::string_view name, std::string_view caption, MenuMark mark = MenuMark::None) {
    return {.name = std::string(name), .caption = std::string(caption), .mark = mark};
}

// A separator has a name and no caption; its own name keeps it apart from the other entries.
MenuEntry Separator(std::string_view name) { return {.name = std::string(name)}; }

MenuEntry Submenu(std::string_view name, std::string_view caption,
                  std::vector<MenuEntry> children) {
    return {.name = std::string(name),
            .caption = std::string(caption),
            .children = std::move(children)};
}

// Takes the entry by value and returns the altered copy, so it can wrap any of the builders above.
MenuEntry Disabled(MenuEntry entry) {
    entry.enabled = false;
    return entry;
}

int CountGraphElements(const SymbolRecord& record) {
    const SymbolState& base = record.states[1];
    // A header whose size would leave the data ends the walk: no graph is counted then.
    const std::optional<std::vector<ElementSpan>> elements =
        WalkElements(base.data, record.dataSize, record.elementCount);
    if (!elements) return 0;
    int graphs = 0;
    for (const ElementSpan& element : *elements)
        if (element.header.elementKind == kKindGraph) ++graphs;
    return graphs;
}

// Sets one entry; every name used here is in the menu.
class MenuSetter {
  public:
    explicit MenuSetter(std::vector<MenuEntry>& menu) : menu_(menu) {}
    void Enable(std::string_view name, bool enabled) {
        // A name absent from the menu yields null from FindMenuEntry and is dereferenced here, so
        // a new name must first be added to SymbolPopupMenuItems.
        FindMenuEntry(menu_, name)->enabled = enabled;
    }
    void Check(std::string_view name, bool checked) {
        FindMenuEntry(menu_, name)->checked = checked;
    }

  private:
    std::vector<MenuEntry>& menu_;
};

}  // namespace

std::vector<MenuEntry> SymbolPopupMenuItems() {
    return {
        Submenu(kFile, "ファイル",
                {Item(kSaveOverwrite, "上書き保存"), Separator("sep0010"),
                 Item(kSaveAs, "名前を付けて保存"), Separator("sep0020"),
                 Item(kCopyFileNameOnly, "ファイル名だけをコピー", MenuMark::Check)}),
        Separator("sep0100"),
        Item(kRevertToFirst, "最初の状態に戻す"),
        Item(kCopy, "クリップボードにコピー"),
        Item(kPaste, "貼り付け"),
        Item(kDeleteWindow, "ウィンドウを削除"),
        Separator("sep0400"),
        Item(kBold, "太    字", MenuMark::Check),
        Submenu(kDecoration, "装飾/カラー/フォント",
                {Item(kEditExternally, "加工/装飾/修正"), Item(kTextColour, "文字のカラー"),
                 Item(kBackColour, "背景色"), Separator("sep0840"), Item(kFont, "フォント")}),
        Separator("sep0500"),
        Disabled(Item(kCorrectionHeading, "合成記号の要素の補正")),
        Item(kCorrectPositions, "      位置の補正"),
        Item(kCorrectSizes, "      大きさの補正"),
        Item(kPlaceAt, "位置の指定"),
        Separator("sep0920"),
        Item(kRegisterInLibrary, "ユーザーズ記号ライブラリへ登録"),
        Item(kOpenGraphWindow, "グラフ情報ウィンドウを開く"),
        Separator("sep0600"),
        Submenu(kStretching, "伸縮方法",
                {Item(kKeepAspect, "縦横比で伸縮", MenuMark::Radio), Separator("sep0200"),
                 Item(kAnySize, "任意のサイズで伸縮", MenuMark::Radio)}),
        Submenu(
            kLines, "線種",
            {Submenu(kLineWidth, "線の太さ",
                     {Item(kProgramLineWidth, "プログラムで設定", MenuMark::Radio),
                      Separator("sep0251"), Item(kGivenLineWidth, "値を指定", MenuMark::Radio)}),
             Separator("sep0252"), Item(kAntialias, "アンチエイリアシング", MenuMark::Check)}),
        Separator("sep0250"),
        Item(kWindowSizeOnly, "ウィンドウのサイズだけ変更", MenuMark::Check),
        Item(kRotate, "回転", MenuMark::Check),
        Item(kRevertRotation, "回転前の状態に戻す"),
        Disabled(Item(kThinning, "細線化")),
        Separator("sep0700"),
        Item(kPrint, "印刷"),
        Separator("sep0800"),
        Item(kProperties, "プロパティ"),
    };
}

std::vector<MenuEntry> SymbolPopupMenu(const SymbolRecord& record, ClipboardKind clipboard,
                                       bool copyFileNameOnly) {
    std::vector<MenuEntry> menu = SymbolPopupMenuItems();
    MenuSetter set(menu);
    const SymbolState& base = record.states[1];
    // kind is a bit set: a symbol of text and image has hasText and hasImage both true, so it gets
    // no stretching submenu but can still get the line submenu.
    const bool hasText = record.kind & kKindText;
    const bool hasImage = record.kind & kKindImage;
    const bool hasGraph = record.kind & kKindGraph;
    // The rotated state checks 回転, enables 回転前の状態に戻す, and shuts the line and correction items.
    const bool rotated = record.hasImage == -1;

    set.Enable(kSaveOverwrite, record.fileNameIndex != 0);
    set.Check(kCopyFileNameOnly, copyFileNameOnly);

    // A pure text symbol is stretched by its font and drawn by it: neither submenu applies.
    set.Enable(kStretching, false);
    set.Enable(kLines, false);
    // Turned back on only for image or graph content: stretching when no text is mixed in, lines
    // when an image is present and the symbol is not rotated.
    if (hasImage || hasGraph) {
        if (!hasText) {
            set.Enable(kStretching, true);
            // The two radio marks are set as a pair, so exactly one is checked; stretchMode 0
            // keeps the aspect.
            set.Check(kKeepAspect, base.stretchMode == 0);
            set.Check(kAnySize, base.stretchMode != 0);
        }
        if (hasImage && !rotated) {
            set.Enable(kLines, true);
            set.Check(kAntialias, base.antialias == 1);
            set.Check(kProgramLineWidth, base.lineWidth == 0);
            set.Check(kGivenLineWidth, base.lineWidth != 0);
        }
    }

    set.Enable(kPaste, clipboard != ClipboardKind::None);
    set.Enable(kBold, hasText);
    set.Check(kBold, hasText && base.boldFlag == 1);
    // The same exact test ChooseSymbolFont makes: kind equal to kKindText and one element.
    set.Enable(kFont, record.kind == kKindText && record.elementCount == 1);
    set.Enable(kRotate, !hasGraph);
    set.Check(kRotate, rotated);
    set.Enable(kRevertRotation, rotated);
    // True for any element count other than 1, zero included.
    const bool correctable = record.elementCount != 1 && !rotated;
    set.Enable(kCorrectPositions, correctable);
    set.Enable(kCorrectSizes, correctable);
    // Needs exactly one graph element in the base data, not merely the graph bit in kind.
    set.Enable(kOpenGraphWindow, hasGraph && CountGraphElements(record) == 1);
    set.Check(kWindowSizeOnly, base.windowSizeOnly == 1);
    return menu;
}

// Depth first in menu order: an entry is tested before its children, so the first entry carrying
// the name wins.
MenuEntry* FindMenuEntry(std::vector<MenuEntry>& entries, std::string_view name) {
    for (MenuEntry& entry : entries) {
        if (entry.name == name) return &entry;
        if (MenuEntry* found = FindMenuEntry(entry.children, name)) return found;
    }
    return nullptr;
}

const MenuEntry* FindMenuEntry(const std::vector<MenuEntry>& entries, std::string_view name) {
    // Shares the mutable search; the result is handed back as const.
    return FindMenuEntry(const_cast<std::vector<MenuEntry>&>(entries), name);
}

}  // namespace nv
