#pragma once
// The symbol window's popup menu (MENU2): its items in menu order with their captions, and which
// of them are enabled and checked for one symbol.
#include <string_view>
#include <vector>

#include "platform/window_system.h"
#include "symbols/symbol_record.h"

namespace nv {

// The menu as it is made: every item enabled and unchecked, except the correction heading and
// 細線化, which are never enabled.
std::vector<MenuEntry> SymbolPopupMenuItems();

// The menu for `record` (its base state's flags, kinds and elements), with what the clipboard
// offers and the check mark of ファイル名だけをコピー.
std::vector<MenuEntry> SymbolPopupMenu(const SymbolRecord& record, ClipboardKind clipboard,
                                       bool copyFileNameOnly);

// The entry named `name` anywhere in `entries` (submenus included); null when there is none.
MenuEntry* FindMenuEntry(std::vector<MenuEntry>& entries, std::string_view name);
const MenuEntry* FindMenuEntry(const std::vector<MenuEntry>& entries, std::string_view name);

}  // namespace nv
