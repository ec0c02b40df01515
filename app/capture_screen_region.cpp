#include "app/capture_screen_region.h"

#include <algorithm>

#include "imageio/open_image.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "symbols/record_building.h"

namespace nv {

namespace {

// The waits poll the keyboard this often, so a short tap of F8 is not missed.
constexpr int kKeyPollMs = 10;

struct CaptureTarget {
    Rect outer;            // on the screen; corners are measured from its top-left
    bool foreign = false;  // another program's window, or the bare desktop
    bool mainWindow = false;
};

CaptureTarget TargetAt(App& app, Point cursor) {
    WindowSystem& ws = *app.ws;
    const std::optional<DesktopWindow> top = ws.TopLevelAt(cursor);
    if (!top) {
        const Size screen = ws.ScreenSize();
        return {{0, 0, screen.width, screen.height}, true, false};
    }
    if (top->ours == kNoWindow) return {top->outer, true, false};
    // The symbol windows are the main window's children: a press over one of them is a press
    // over the main window.
    if (top->ours == app.windows.main) return {ws.FrameRect(app.windows.main), false, true};
    return {top->outer, false, false};
}

void WaitForRelease(WindowSystem& ws, int key) {
    while (ws.KeyDown(key) && !ws.InputStalled()) ws.PumpEvents(kKeyPollMs);
}

// The second corner, or nullopt when the user gave up with Esc (or no input can come).
std::optional<Point> WaitForSecondCorner(WindowSystem& ws) {
    while (!ws.InputStalled()) {
        ws.PumpEvents(kKeyPollMs);
        if (ws.KeyDown(vk::kEscape)) return std::nullopt;
        if (ws.KeyDown(vk::kF8)) {
            const Point corner = ws.CursorPos();
            WaitForRelease(ws, vk::kF8);
            return corner;
        }
    }
    return std::nullopt;
}

// The capture picture: the target's pixels inside `area` (screen coordinates), the ground
// colour where the target or the screen does not reach. Empty when the screen could not be
// read.
Bitmap CapturePicture(WindowSystem& ws, Rect area, Rect target) {
    Bitmap picture(area.width, area.height, kCaptureGround);
    const Size screen = ws.ScreenSize();
    const int left = std::max({area.x, target.x, 0});
    const int top = std::max({area.y, target.y, 0});
    const int right = std::min({area.Right(), target.Right(), screen.width});
    const int bottom = std::min({area.Bottom(), target.Bottom(), screen.height});
    if (right <= left || bottom <= top) return picture;
    const Bitmap shot = ws.GrabScreen({left, top, right - left, bottom - top});
    if (shot.Empty()) return {};
    picture.CopyFrom(shot, {0, 0, shot.Width(), shot.Height()}, left - area.x, top - area.y);
    return picture;
}

void Report(App& app, std::string_view title, const std::string& text) {
    app.ws->Beep();
    app.ws->MessageBox(app.windows.main, std::string(title), text);
}

}  // namespace

bool MakeCapturedSymbol(App& app, Rect area, Rect target, bool fromMainWindow) {
    SymbolRegistry& symbols = app.symbols;
    // The symbol made from the file takes the name the file was given: one serial for both.
    const std::string name =
        GeneratedSymbolName(KindTag(kKindImage), symbols.host.dateYYMMDD, symbols.symbolNameSerial);
    const std::string handOver = UserDataFolder() + name + ".bmp";
    // An old file of that name must go first, or its pixels could be taken for the capture's.
    if (!DeleteFile(handOver)) return false;
    const Bitmap picture = CapturePicture(*app.ws, area, target);
    if (picture.Empty() || !WriteFileAtomically(handOver, EncodeBmp(picture))) {
        DeleteFile(handOver);
        return false;
    }
    if (app.ws->IsMinimised(app.windows.main)) app.ws->Restore(app.windows.main);
    BuildSymbolFromFile(app.symbols, handOver, kSourceCapture, fromMainWindow);
    DeleteFile(handOver);
    return true;
}

void CaptureScreenRegion(App& app) {
    WindowSystem& ws = *app.ws;
    const WindowId main = app.windows.main;
    const Point first = ws.CursorPos();
    const CaptureTarget target = TargetAt(app, first);
    WaitForRelease(ws, vk::kF8);

    ws.SetTopmost(main, true);
    ws.SetTopmost(main, false);
    Report(app, kCaptureAgainTitle, std::string(kCaptureAgainText));
    if (target.foreign) ws.Minimise(main);
    const std::optional<Point> second = WaitForSecondCorner(ws);
    if (!second) return;  // Esc: the main window stays as it is

    const Rect area{std::min(first.x, second->x), std::min(first.y, second->y),
                    std::abs(second->x - first.x) + 1, std::abs(second->y - first.y) + 1};
    if (area.width < kSmallestCapture || area.height < kSmallestCapture) {
        Report(app, kCaptureTooSmallTitle,
               "指定された大きさは " + std::to_string(area.width) + " x " +
                   std::to_string(area.height) + " です。\r８ x ８以上の大きさを指定して下さい。");
        if (ws.IsMinimised(main)) ws.Restore(main);
        return;
    }
    if (!MakeCapturedSymbol(app, area, target.outer, target.mainWindow)) {
        if (ws.IsMinimised(main)) ws.Restore(main);
        Report(app, kCaptureFailedTitle, std::string(kCaptureFailedText));
    }
}

}  // namespace nv
