/*
 * Each constant names one popup-menu entry: SymbolPopupMenuItems builds entries under these names
 * and SymbolPopupMenu finds them through FindMenuEntry, whose search stops at the first match, so
 * every value must stay distinct across the whole menu, submenus included.
 */
#pragma once
// The names of the symbol window's popup menu (MENU2): what the menu answers and what the
// commands are dispatched on.
#include <string_view>

namespace nv::popup_item {

inline constexpr std::string_view kFile = "sel0000";  // submenu
inline constexpr std::string_view kSaveOverwrite = "sel0010";
inline constexpr std::string_view kSaveAs = "sel0020";
inline constexpr std::string_view kCopyFileNameOnly = "sel0030";
// The numbers do not follow menu order; kStretching (sel0100), for one, sits after
// kOpenGraphWindow (sel1100) in the menu.
inline constexpr std::string_view kRevertToFirst = "sel0200";
inline constexpr std::string_view kCopy = "sel0500";
inline constexpr std::string_view kPaste = "sel0600";
inline constexpr std::string_view kDeleteWindow = "sel0700";
inline constexpr std::string_view kBold = "sel0705";
inline constexpr std::string_view kDecoration = "sel0800";  // submenu
inline constexpr std::string_view kEditExternally = "sel0810";
inline constexpr std::string_view kTextColour = "sel0820";
inline constexpr std::string_view kBackColour = "sel0830";
inline constexpr std::string_view kFont = "sel0840";
// A caption only: it is built disabled and never enabled, and the two correction items after it
// are indented under it.
inline constexpr std::string_view kCorrectionHeading = "sel0900";
inline constexpr std::string_view kCorrectPositions = "sel0901";
inline constexpr std::string_view kCorrectSizes = "sel0902";
inline constexpr std::string_view kPlaceAt = "sel0910";
inline constexpr std::string_view kRegisterInLibrary = "sel1000";
inline constexpr std::string_view kOpenGraphWindow = "sel1100";
inline constexpr std::string_view kStretching = "sel0100";  // submenu
inline constexpr std::string_view kKeepAspect = "sel0110";
inline constexpr std::string_view kAnySize = "sel0111";
inline constexpr std::string_view kLines = "sel0150";      // submenu
// Its two radio items are checked from the base state's lineWidth, 0 meaning the program's choice.
inline constexpr std::string_view kLineWidth = "sel0160";  // submenu in kLines
inline constexpr std::string_view kProgramLineWidth = "sel0161";
inline constexpr std::string_view kGivenLineWidth = "sel0162";
inline constexpr std::string_view kAntialias = "sel0163";
inline constexpr std::string_view kWindowSizeOnly = "sel1700";
inline constexpr std::string_view kRotate = "sel1300";
inline constexpr std::string_view kRevertRotation = "sel1400";
// Built disabled and never enabled by SymbolPopupMenu.
inline constexpr std::string_view kThinning = "sel1200";
inline constexpr std::string_view kPrint = "sel1500";
inline constexpr std::string_view kProperties = "sel1600";

}  // namespace nv::popup_item
