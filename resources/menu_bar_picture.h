#pragma once
#include <span>
#include <string_view>

#include "platform/bitmap.h"

namespace nv {

// The picture menu bar painted on the strip MENB: 13 items, each an icon over its caption,
// standing exactly in the item's hit range.
inline constexpr Colour kMenuBarBlue = 0x8F0000;
inline constexpr int kMenuBarWidth = 800;
inline constexpr int kMenuBarHeight = 80;
inline constexpr int kMenuItemCount = 13;
inline constexpr int kNoMenuItem = 13;
inline constexpr int kInputArrowItem = 12;

struct MenuItemRange {
    int x1 = 0, x2 = 0;       // hit range in MENB client coordinates, both ends included
    int top = 0, bottom = 0;  // vertical range, both ends included
};

// The hit ranges of items 0..12, read in pairs from one data list.
std::span<const MenuItemRange> MenuItemRanges();
// The captions of items 0..12.
std::string_view MenuItemCaption(int item);

// Items 7 (ユーザー記号) and 10 (全て削除) change their face with the data they act on.
enum class MenuFace { UserSymbolsEmpty, UserSymbolsPresent, DeleteAllDisabled, DeleteAllEnabled };
Point MenuFacePosition(MenuFace face);  // (424, 34) or (602, 34) in MENB
Bitmap PaintMenuFace(MenuFace face);    // 55 x 44 or 45 x 44

// The strip with every item; items 7 and 10 show their empty / disabled faces.
Bitmap PaintMenuBar();

}  // namespace nv
