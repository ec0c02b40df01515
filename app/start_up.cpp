/*
 * Sets the program up once, before its main loop. It creates the main window with its menu bar and
 * panel children, the hidden work windows and the input controls. It then makes the user data
 * folder the current directory and names the scratch files there. Window-system events are passed
 * to the loop through the sink installed first, which stores the code and raises a flag. Library
 * recovery runs before the user library count is read, and the symbol host's callbacks are wired
 * before the first ShowSymbolCount, so the title and the delete-all face agree from the start.
 */
#include "app/start_up.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "app/exit_program.h"
#include "app/layout.h"
#include "app/menu_bar.h"
#include "app/properties_page.h"
#include "app/text_page.h"
#include "app/value_pages.h"
#include "library/library_files.h"
#include "library/library_reading.h"
#include "platform/byte_io.h"
#include "platform/files.h"
#include "resources/panel_pictures.h"

namespace nv {

namespace {

// Places the client area at (40, 40), sized from the screen less fixed margins and held between
// limits. A 1920×1080 screen gives 1024×720 (both capped), 1024×768 gives 944×668, and 800×600
// gives the minimum 800×560.
Rect MainClientRect(const WindowSystem& ws) {
    const Size screen = ws.ScreenSize();
    // Never narrower than the menu bar, whose last item stands at x 780.
    const int width = std::clamp(screen.width - 80, 800, 1024);
    const int height = std::clamp(screen.height - 100, 560, 720);
    return {40, 40, width, height};
}

// Creates the windows and controls that live for the whole run and stores their ids in
// app.windows. The title starts with a count of 0, which ShowSymbolCount later replaces.
void CreateFixedWindows(App& app) {
    WindowSystem& ws = *app.ws;
    FixedWindows& w = app.windows;
    const Rect client = MainClientRect(ws);
    w.main = ws.CreateTopLevel(std::string(kMainTitle) + "0", client, kMainBackColour);
    ws.SetCloseCode(w.main, event::kMainClose);
    ws.SetResizeCode(w.main, event::kResize);
    ws.SetDropCode(w.main, event::kDropFiles);

    // The menu bar spans the client width but is never narrower than kMenuBarWidth. The panel sits
    // below it from y 80, with its height kept at least 1 so a very short client still gets a
    // valid window.
    w.menuBar = ws.CreateChild(
        w.main, {0, 0, std::max(client.width, kMenuBarWidth), kMenuBarHeight}, kMenuBarBlue);
    w.panel = ws.CreateChild(w.main, {0, 80, kTitleBandWidth, std::max(1, client.height - 80)},
                             kPanelColour);
    // Work windows: never shown, they stay out of the task bar.
    w.canvas = ws.CreateTopLevel("FORM2", {0, 0, 640, 480}, 0xFFFFFF, true);
    w.form4 = ws.CreateTopLevel("FORM4", {0, 0, 320, 240}, 0xFFFFFF, true);
    w.floatWindow = ws.CreateOverlay({0, 0, 1, 1}, 0xFFFFFF);

    // edit1 lives in the menu bar and is shown at once. edit2 and the two panel buttons are not
    // shown here; the value and correction pages move them into place and show them.
    w.edit1 = ws.CreateEdit(w.menuBar, {468, 9, 272, 23}, event::kNone);
    ws.SetControlFont(w.edit1, "ＭＳ ゴシック", 15);
    ws.Show(w.edit1);
    w.edit2 = ws.CreateEdit(w.panel, {40, 126, 136, 26}, event::kNone);
    ws.SetControlFont(w.edit2, "ＭＳ ゴシック", 15);
    // The buttons report kPanelOk and kPanelQuit through the event sink, while the edits are
    // created with event::kNone.
    w.button3 = ws.CreateButton(w.panel, {40, 160, 64, 28}, "OK", event::kPanelOk);
    ws.SetControlFont(w.button3, "ＭＳ ゴシック", 15);
    w.button4 = ws.CreateButton(w.panel, {112, 160, 64, 28}, "終了", event::kPanelQuit);
    ws.SetControlFont(w.button4, "ＭＳ ゴシック", 13);
}

// A failure to change the current directory is ignored. The scratch file names are built from the
// folder path itself, not from the current directory.
void UseWorkingFolder(App& app) {
    WorkFiles& files = app.files;
    files.workFolder = UserDataFolder();
    std::error_code ignored;
    std::filesystem::current_path(files.workFolder, ignored);
    files.workBitmapFile = files.workFolder + "wkkk&oo&.bmp";
    files.workOleFile = files.workFolder + "user@example.com";
    files.workSymbolFile = files.workFolder + "work.sym";
}

// Paints the pictures the menus and pages use once, up front: the menu bar strip, one face for
// each listed MenuFace, the panel background and the operation summary. ShowOperationSummary later
// copies its page from the summary picture.
void PaintResourcePictures(App& app) {
    ResourcePictures& pictures = app.pictures;
    pictures.menuBar = PaintMenuBar();
    for (MenuFace face : {MenuFace::UserSymbolsEmpty, MenuFace::UserSymbolsPresent,
                          MenuFace::DeleteAllDisabled, MenuFace::DeleteAllEnabled}) {
        pictures.menuFaces[size_t(face)] = PaintMenuFace(face);
    }
    pictures.panelBackground = PaintPanelBackground();
    pictures.operationSummary = PaintOperationSummary();
}

// Gives today's local date as six digits, two each for year, month and day. The 8-byte buffer
// holds those six digits and the terminator; localtime_r is the POSIX reentrant form.
std::string TodayYYMMDD() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[8];
    std::strftime(text, sizeof text, "%y%m%d", &local);
    return text;
}

}  // namespace

// Reads the whole index file and takes its leading 32-bit value as the count. A negative stored
// value counts as 0, so callers can test it with > 0 directly.
int ReadUserLibraryCount(const std::string& indexFile) {
    const auto bytes = ReadWholeFile(indexFile);
    if (!bytes || bytes->size() < 4) return 0;
    ByteReader reader(*bytes);
    const int32_t count = reader.I32();
    return std::max(0, count);
}

// The title is kMainTitle followed by the count; for example, a count of 3 appends "3". Delete-all
// is enabled only while the count is above 0.
void ShowSymbolCount(App& app, int count) {
    app.ws->SetTitle(app.windows.main, std::string(kMainTitle) + std::to_string(count));
    ShowMenuFace(app, count > 0 ? MenuFace::DeleteAllEnabled : MenuFace::DeleteAllDisabled);
}

void StartUp(App& app) {
    WindowSystem& ws = *app.ws;
    // The sink only records the code and raises the flag, so the work for each event is done
    // wherever the main loop reads app.loop.
    ws.SetEventSink([&app](int code) {
        app.loop.eventCode = code;
        app.loop.eventRaised = true;
    });
    CreateFixedWindows(app);
    UseWorkingFolder(app);
    // When the display goes, the windows go with it; the scratch files must still go.
    ws.SetDisplayLostCleanUp([&files = app.files] { DeleteScratchFiles(files); });

    PaintResourcePictures(app);
    const Bitmap& strip = app.pictures.menuBar;
    ws.Surface(app.windows.menuBar).CopyFrom(strip, {0, 0, strip.Width(), strip.Height()}, 0, 0);
    // A change a crash interrupted is finished before anything reads the libraries.
    for (const int library : {kUserLibrary, kExtendedLibrary})
        RecoverLibrary(LibraryFilesIn(app.files.workFolder, library));
    // Counted only after recovery, so the count reflects the recovered index. The menu face then
    // shows whether any user symbols exist.
    app.userLibraryCount =
        ReadUserLibraryCount(app.files.workFolder + std::string(kUserLibraryIndexFile));
    ShowMenuFace(
        app, app.userLibraryCount > 0 ? MenuFace::UserSymbolsPresent : MenuFace::UserSymbolsEmpty);

    app.loop.eventCode = event::kResize;
    ws.Surface(app.windows.main).Fill(kMainBackColour);

    // Taken once: the host keeps the start-up date, and it does not change if the run passes
    // midnight.
    app.startDateYYMMDD = TodayYYMMDD();
    app.symbols.host.mainWindow = app.windows.main;
    app.symbols.host.canvasWindow = app.windows.canvas;
    app.symbols.host.dateYYMMDD = app.startDateYYMMDD;
    // A file dropped on a symbol window opens as one dropped on the main window does.
    app.symbols.host.dropCode = event::kDropFiles;
    // Each change in the number of symbol windows retitles the main window and resets the
    // delete-all face.
    app.symbols.host.onCountChanged = [&app](int count) { ShowSymbolCount(app, count); };
    // A deleted symbol is dropped from the graph window, from each value page that remembers it
    // (closing that page if it is on view) and from the properties page.
    app.symbols.host.onSymbolDeleted = [&app](int index) {
        graph::GraphSymbolDeleted(app.graph, *app.ws, index);
        ForgetValuePageSymbol(app, index);
        ForgetPropertiesSymbol(app, index);
    };
    ShowSymbolCount(app, 0);

    PageState& page = app.page;
    // The page bitmap holds the whole scrollable page and is viewed through the panel's page
    // rectangle. The title bitmap covers the band above the page.
    page.pageBitmap = Bitmap(kPageBitmapWidth, kPageBitmapHeight, kPanelColour);
    page.titleBitmap = Bitmap(kTitleBandWidth, kPageTop, kPanelColour);
    app.status.texts = {};

    // ClearPanel runs before ShowIntroduction because ShowIntroduction does not clear the page
    // bitmap or reset the font, back colour and italic setting itself.
    page.pageKind = page::kIntroduction;
    LayoutMainWindow(app);
    ClearPanel(app);
    ShowIntroduction(app);

    // Deliver what the window creation queued (bounded: a busy desktop must not hold us here).
    for (int round = 0; round < 100 && ws.EventPending(); ++round) {
    }
    // Reads the frame size after the queued events are taken and stores it in app.loop as the main
    // window's current size.
    const Rect frame = ws.FrameRect(app.windows.main);
    app.loop.mainWidth = frame.width;
    app.loop.mainHeight = frame.height;

    // The windows are shown only now, once they are laid out and drawn, and the main window is
    // activated last.
    ws.Show(app.windows.main);
    ws.Show(app.windows.menuBar);
    ws.Show(app.windows.panel);
    ws.Activate(app.windows.main);
}

}  // namespace nv
