#pragma once
// F8: a rectangle of the screen becomes an image symbol. The first F8 marks one corner over
// the window it is pressed on (our main window when it is pressed over it or a symbol window),
// the second F8 the opposite corner; Esc in between gives up.
#include <string_view>

#include "app/app.h"

namespace nv {

inline constexpr std::string_view kCaptureAgainTitle = "催促";
inline constexpr std::string_view kCaptureAgainText =
    "もう一度F8キーを押して下さい。ESCを押すとキャンセルします。";
inline constexpr std::string_view kCaptureTooSmallTitle = "大きさ不足";
inline constexpr std::string_view kCaptureFailedTitle = "失敗";
inline constexpr std::string_view kCaptureFailedText = "画像作成に失敗しました。";
inline constexpr int kSmallestCapture = 8;
inline constexpr Colour kCaptureGround = 0xD8D8D8;  // where the target shows nothing

// Runs when the main loop sees F8 down; returns once the capture is made, refused or given up.
// While the second corner is awaited over another program's window the main window is
// minimised: a capture made or refused restores it, Esc leaves it minimised.
void CaptureScreenRegion(App& app);

// The work after the second F8: the pixels of `area` (screen coordinates) that lie inside
// `target` and on the screen, light grey elsewhere, written to a BMP hand-over file in the data
// folder named as the symbol will be, restored main window, the file loaded as an image symbol
// and removed. `fromMainWindow`: the work area's greys count as white. False, nothing made and
// no file left, when the screen could not be read or the file not replaced and written.
bool MakeCapturedSymbol(App& app, Rect area, Rect target, bool fromMainWindow);

}  // namespace nv
