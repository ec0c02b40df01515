/*
 * Opens, draws, refreshes and closes the two library windows. Each library's state in
 * app.libraries holds its files, index view, whole sheet bitmap with its height, and scroll. The
 * window handle sits in app.toolWindows under the same number. Opening reads the index and the
 * sheet before the window is created and drawn. A change reads the files again and redraws the
 * view and the count, and a library left empty closes its window. Closing clears both the handle
 * and the state.
 */
#include "app/library_window.h"

#include <string>

#include "library/library_sheet.h"
#include "library/sheet_view.h"
#include "platform/files.h"
#include "platform/text.h"
#include "resources/library_background.h"

namespace nv {

namespace {

constexpr Rect kBand = {0, 0, kLibraryClientWidth, 48};
constexpr Rect kBackgroundPlace = {20, 68, 608, 238};
constexpr Point kTitleAt = {60, 16};
constexpr int kTitlePoints = 16;
constexpr Point kCountAt = {430, 18};
constexpr int kCountPoints = 14;
constexpr Rect kMinimiseButton = {514, 315, 58, 20};
constexpr Rect kCloseButton = {576, 315, 58, 20};
constexpr int kButtonPoints = 9;
constexpr std::string_view kFace = "ＭＳ ゴシック";

constexpr Colour kBandColour = Rgb(30, 74, 122);
constexpr Colour kTitleInk = Rgb(255, 255, 255);
constexpr Colour kCountInk = Rgb(255, 236, 140);
constexpr Colour kViewFrame = Rgb(64, 64, 64);
constexpr Colour kIndicatorTrack = Rgb(200, 208, 214);
constexpr Colour kIndicatorThumb = Rgb(30, 74, 122);

struct LibraryCodes {
    int minimise;
    int close;
};
// Indexed by library number: the user library's codes first, the extended library's second.
constexpr LibraryCodes kCodes[] = {
    {event::kUserLibraryMinimise, event::kUserLibraryClose},
    {event::kExtendedLibraryMinimise, event::kExtendedLibraryClose},
};

std::string NoIndexText(std::string_view title) {
    return "記号ウィンドウを作成し右ポップアップメニューより" + std::string(" 「") +
           std::string(title) + "ライブラリーへ登録」 を選択して下さい。";
}

FontSpec BandFont(int points) {
    FontSpec font;
    font.face = std::string(kFace);
    font.cellHeight = CellHeightForPoints(points);
    font.weight = 700;
    return font;
}

WindowId& WindowOf(App& app, int library) { return app.toolWindows[size_t(library)]; }

// The files are recovered before the index is viewed; the count is the number of index entries.
void ReadIndex(LibraryWindowState& state) {
    RecoverLibrary(state.files);
    state.view = ViewLibrary(state.files);
    state.libraryCount = int(state.view.index.entries.size());
}

// The scroll stays where it was if the sheet still reaches that far: a deletion that takes a
// row away must not leave the view reading past the sheet's end.
void TakeSheet(LibraryWindowState& state, Bitmap sheet) {
    state.sheet = std::move(sheet);
    state.libraryImageHeight = state.sheet.Height();
    // For example, a scroll of 500 against a maximum that fell to 400 becomes 400.
    state.libraryScroll = std::min(state.libraryScroll, MaxSheetScroll(state.libraryImageHeight));
}

// The library as the files hold it now.
void ReadLibrary(LibraryWindowState& state) {
    ReadIndex(state);
    // The stored whole image is used when it can be read; otherwise it is rebuilt from the index
    // view.
    std::optional<Bitmap> sheet = ReadWholeImage(state.files, state.libraryCount);
    TakeSheet(state, sheet ? std::move(*sheet) : RebuildWholeImage(state.files, state.view));
}

void DrawCount(App& app, int library) {
    const LibraryWindowState& state = app.libraries[size_t(library)];
    const WindowId window = WindowOf(app, library);
    Bitmap& surface = app.ws->Surface(window);
    // The area from kCountAt.x to the band's right edge is filled first, so a shorter count leaves
    // no digits behind.
    const Rect countArea = {kCountAt.x, 0, kBand.width - kCountAt.x, kBand.height};
    surface.FillRect(countArea, kBandColour);
    DrawText(surface, kCountAt.x, kCountAt.y, BandFont(kCountPoints),
             "登録個数＝" + std::to_string(state.libraryCount) + "個", kCountInk, kBandColour,
             false);
    app.ws->Repaint(window, countArea);
}

// Shows the library as read again; a library left empty closes its window.
void ShowChange(App& app, int library) {
    if (app.libraries[size_t(library)].libraryCount == 0) {
        CloseLibraryWindow(app, library);
        return;
    }
    RedrawLibraryView(app, library);
    DrawCount(app, library);
}

void DrawWindow(App& app, int library) {
    const WindowId window = WindowOf(app, library);
    Bitmap& surface = app.ws->Surface(window);
    surface.Fill(kLibraryBackColour);
    surface.FillRect(kBand, kBandColour);
    // The background is painted once for the whole run and then only stretched.
    static const Bitmap background = PaintLibraryBackground();
    surface.StretchFrom(background, {0, 0, background.Width(), background.Height()},
                        kBackgroundPlace);
    const Rect& view = kSheetView;
    // The frame runs around the sheet view, starting one pixel outside its left and top edges.
    const int left = view.x - 1, top = view.y - 1, right = view.Right(), bottom = view.Bottom();
    surface.DrawLine(left, top, right, top, kViewFrame);
    surface.DrawLine(right, top, right, bottom, kViewFrame);
    surface.DrawLine(right, bottom, left, bottom, kViewFrame);
    surface.DrawLine(left, bottom, left, top, kViewFrame);
    DrawText(surface, kTitleAt.x, kTitleAt.y, BandFont(kTitlePoints), LibraryTitle(library),
             kTitleInk, kBandColour, false);
    RedrawLibraryView(app, library);
    DrawCount(app, library);
    app.ws->Repaint(window);
}

void CreateWindow(App& app, int library) {
    WindowSystem& ws = *app.ws;
    const Size screen = ws.ScreenSize();
    // The window is centred on the screen.
    const Rect place = {(screen.width - kLibraryClientWidth) / 2,
                        (screen.height - kLibraryClientHeight) / 2, kLibraryClientWidth,
                        kLibraryClientHeight};
    const WindowId window =
        ws.CreateTopLevel(std::string(LibraryTitle(library)), place, kLibraryBackColour, true);
    WindowOf(app, library) = window;
    const LibraryCodes& codes = kCodes[library];
    // The frame's close box does what 閉じる does, so the handle never outlives the window.
    ws.SetCloseCode(window, codes.close);
    LibraryWindowState& state = app.libraries[size_t(library)];
    state.minimiseButton = ws.CreateButton(window, kMinimiseButton, "最小化", codes.minimise);
    state.closeButton = ws.CreateButton(window, kCloseButton, "閉じる", codes.close);
    for (WindowId button : {state.minimiseButton, state.closeButton}) {
        ws.SetControlFont(button, std::string(kFace), kButtonPoints);
        ws.Show(button);
    }
}

}  // namespace

void OpenLibraryWindow(App& app, int library) {
    WindowSystem& ws = *app.ws;
    const std::string title(LibraryTitle(library));
    const LibraryFiles files = LibraryToRead(app.files.workFolder, library);
    // Without an index file, a beep and a message are given, and no window opens.
    if (!FileExists(files.index)) {
        ws.Beep();
        ws.MessageBox(app.windows.main, title, NoIndexText(title));
        return;
    }
    const WindowId open = WindowOf(app, library);
    // An open window is restored or brought forward without the files being read again.
    if (open != kNoWindow) {
        if (ws.IsMinimised(open))
            ws.Restore(open);
        else
            ws.Activate(open);
        return;
    }
    LibraryWindowState& state = app.libraries[size_t(library)];
    // The state is reset before reading so nothing from an earlier opening survives.
    state = LibraryWindowState{};
    state.files = files;
    ReadLibrary(state);
    CreateWindow(app, library);
    DrawWindow(app, library);
    ws.Show(WindowOf(app, library));
    ws.Activate(WindowOf(app, library));
}

void MinimiseLibraryWindow(App& app, int library) {
    const WindowId window = WindowOf(app, library);
    if (window != kNoWindow) app.ws->Minimise(window);
}

void CloseLibraryWindow(App& app, int library) {
    WindowId& window = WindowOf(app, library);
    if (window == kNoWindow) return;
    // The preview is hidden because it may be showing over this window.
    app.ws->Show(app.windows.floatWindow, false);
    app.ws->Destroy(window);  // its buttons with it
    window = kNoWindow;
    app.libraries[size_t(library)] = LibraryWindowState{};
}

// The code is matched against both libraries' codes; false leaves it for other handlers.
bool RunLibraryWindowEvent(App& app, int code) {
    for (int library : {kUserLibrary, kExtendedLibrary}) {
        if (code == kCodes[library].minimise) {
            MinimiseLibraryWindow(app, library);
            return true;
        }
        if (code == kCodes[library].close) {
            CloseLibraryWindow(app, library);
            return true;
        }
    }
    return false;
}

void LibraryChanged(App& app, int library) {
    const WindowId window = WindowOf(app, library);
    if (window == kNoWindow) return;
    ReadLibrary(app.libraries[size_t(library)]);
    ShowChange(app, library);
    // ShowChange destroys the window when the library is left empty, so only a window that still
    // exists is brought back.
    if (!app.ws->Exists(window)) return;
    if (app.ws->IsMinimised(window)) app.ws->Restore(window);
    app.ws->Activate(window);
}

void LibraryEntryDeleted(App& app, int library, int entry) {
    if (WindowOf(app, library) == kNoWindow) return;
    LibraryWindowState& state = app.libraries[size_t(library)];
    // The sheet on the disk was made the same way: reading 16 MB back would only cost time.
    const int before = state.libraryCount;
    ReadIndex(state);
    // One entry fewer means the cell is cut from the sheet in memory, for example going from 10
    // entries to 9 with SheetWithoutCell(sheet, 10, entry); any other count reads everything
    // again.
    if (state.libraryCount == before - 1)
        TakeSheet(state, SheetWithoutCell(state.sheet, before, entry));
    else
        ReadLibrary(state);  // someone else changed it too
    ShowChange(app, library);
}

void RedrawLibraryView(App& app, int library) {
    const LibraryWindowState& state = app.libraries[size_t(library)];
    const WindowId window = WindowOf(app, library);
    Bitmap& surface = app.ws->Surface(window);
    DrawSheetView(surface, state.sheet, state.libraryScroll);
    DrawScrollIndicator(surface, state.libraryScroll, state.libraryImageHeight, kIndicatorTrack,
                        kIndicatorThumb);
    // The repaint covers the view's height from its left edge to the window's right, so the sheet
    // and the scroll indicator both show.
    app.ws->Repaint(window, {kSheetView.x, kSheetView.y, kLibraryClientWidth - kSheetView.x,
                             kSheetView.height});
}

}  // namespace nv
