#pragma once
// The program's state: one plain struct per part of the program, gathered in `App`. Routines
// take the App (or the part they work on) as their first parameter; there is no other global.
#include <array>
#include <memory>
#include <string>

#include "app/library_window_state.h"
#include "compose/compose_host.h"
#include "graph/graph_window.h"
#include "imageio/open_image.h"
#include "platform/bitmap.h"
#include "platform/window_system.h"
#include "properties/properties_page.h"
#include "resources/menu_bar_picture.h"
#include "symbols/symbol_registry.h"

namespace nv {

// Event codes raised by the control event handlers and read by the main loop.
namespace event {
inline constexpr int kNone = 0;
inline constexpr int kResize = 1;
inline constexpr int kDropFiles = 2;
inline constexpr int kPanelOk = 30;
inline constexpr int kPanelQuit = 31;
inline constexpr int kUserLibraryMinimise = 32;      // USEWND 最小化
inline constexpr int kUserLibraryClose = 33;         // USEWND 閉じる, and its close box
inline constexpr int kExtendedLibraryMinimise = 34;  // SYMWND 最小化
inline constexpr int kExtendedLibraryClose = 35;     // SYMWND 閉じる, and its close box
inline constexpr int kMainClose = 90;
inline constexpr int kSymbolTableClose = 95;
inline constexpr int kPropertiesClose = 96;
inline constexpr int kGraphClose = 97;
}  // namespace event

// The windows that exist from start-up to exit.
struct FixedWindows {
    WindowId main = kNoWindow;         // MAINFORM
    WindowId menuBar = kNoWindow;      // MENB, the strip with the picture menu bar
    WindowId panel = kNoWindow;        // EXPLA, the explanation panel
    WindowId edit1 = kNoWindow;        // the input box on the strip
    WindowId edit2 = kNoWindow;        // the value box of the panel
    WindowId button3 = kNoWindow;      // "OK"
    WindowId button4 = kNoWindow;      // "終了"
    WindowId canvas = kNoWindow;       // FORM2, hidden drawing canvas (symbol slot 2)
    WindowId form4 = kNoWindow;        // FORM4, hidden work window (symbol slot 4)
    WindowId floatWindow = kNoWindow;  // a third FORM4, the pop-up list of the library windows
    WindowId statusBar = kNoWindow;    // recreated by every layout
};

// Tool windows by slot: 0 user's library, 1 extended library, 2 symbol table, 3 properties.
inline constexpr int kToolWindowSlots = 11;
inline constexpr int kUserLibraryWindow = 0;
inline constexpr int kExtendedLibraryWindow = 1;
inline constexpr int kSymbolTableWindow = 2;
inline constexpr int kPropertiesWindow = 3;
// A tool window of slots 0..5 that is in front keeps the keyboard: the pointer passing over the
// input box does not take the focus from it.
inline constexpr int kKeyboardKeepingToolWindows = 6;

// What the explanation panel shows.
namespace page {
inline constexpr int kBlank = -1;  // cleared: the page it showed belonged to a deleted symbol
inline constexpr int kIntroduction = 0;
inline constexpr int kOperationSummary = 1;
inline constexpr int kFirstPalette = 2;
inline constexpr int kLastPalette = 4;
inline constexpr int kPaintGuide = 14;
inline constexpr int kRotation = 15;
inline constexpr int kProperties = 16;
inline constexpr int kLineWidth = 17;
inline constexpr int kPosition = 18;
inline constexpr int kCorrection = 19;  // the element correction of a composite
}  // namespace page

inline constexpr int kPageBitmapWidth = 168;
inline constexpr int kPageBitmapHeight = 1100;
inline constexpr int kTitleBandWidth = 216;
inline constexpr int kTitleBandHeight = 40;
inline constexpr int kPageTop = 62;  // the text page's top in the panel, below the title band

// The explanation panel's text page and its rendering inputs.
struct PageState {
    int pageKind = page::kIntroduction;
    int pageLeft = 24, pageTop = kPageTop, pageWidth = 168, pageHeight = 370;
    int pageScroll = 0;
    int renderedHeight = 0;
    bool pageMoved = false;
    std::string pageTitle;
    std::string pageTitleSuffix;
    int textSize = 12;  // points
    bool textBold = false;
    int textX = 12, textY = 10;
    Colour textBackColour = 0xD8E9EC;
    std::string textFont = "ＭＳ ゴシック";
    bool italicLatin = false;
    Bitmap pageBitmap;   // 168 x 1100
    Bitmap titleBitmap;  // the panel above the text page; the title band is its top
};

// The main loop's own state.
struct LoopState {
    int eventCode = event::kResize;
    int dispatchedCode = 0;
    bool eventRaised = false;  // a control event stored a code the loop has not run yet
    WindowId hoverWindow = kNoWindow;
    int mainWidth = 0, mainHeight = 0;  // outer size at the last layout
    bool imeEnterPending = false;
    int hoveredItem = kNoMenuItem;
    bool running = true;
    int idleWaitMs = 100;  // how long the next pump may wait for an event
    Point lastCursor;      // where the pointer was in the last pass
    int exitCode = 0;      // 1 after the error handler ended the program
};

struct StatusBarState {
    std::array<int, 6> partEdges = {120, 214, 344, 470, -1, -1};
    std::array<std::string, 5> texts;
};

// Files in the working folder.
struct WorkFiles {
    std::string workFolder;
    std::string workBitmapFile;  // "wkkk&oo&.bmp"
    std::string workOleFile;     // "user@example.com"
    std::string workSymbolFile;  // "work.sym"
};

// The symbol window's popup menu and the commands it runs.
struct PopupState {
    bool copyFileNameOnly = false;   // the mark of ファイル名だけをコピー
    std::string savePath = "*.bmp";  // where the save dialog starts: its last answer after one
    ClipboardKind pasteKind = ClipboardKind::None;  // what the last probe found, for 貼り付け
    // What the symbol's window showed when the command was chosen; the command works on it.
    Bitmap commandPicture;
};

// The value pages of the explanation panel: the symbol each one was opened for (0: none), so
// that OK applies the value to it.
enum class ValuePage { Rotation, LineWidth, Position };
struct ValuePageState {
    std::array<int, 3> symbols{};  // by ValuePage
};

// The properties page and the element details window (tool window slot 3).
struct PropertiesState {
    int symbol = 0;                  // whose page the panel shows or showed last; 0: none
    PropertiesValues shown;          // what the page shows of it, so that a change is noticed
    Rect link;                       // the details link in page coordinates; empty when none
    Bitmap table;                    // the details table while its window is open
    WindowId tableView = kNoWindow;  // the part of the details window the table scrolls in
    int tableScroll = 0;
};

// The pictures painted at start-up from the resource data.
struct ResourcePictures {
    Bitmap menuBar;                   // the strip as shown without highlight, faces included
    Bitmap panelBackground;           // stretched over the panel
    Bitmap operationSummary;          // EXPLA00
    std::array<Bitmap, 4> menuFaces;  // usersym0, usersym1, alldel0, alldel1
};

struct App {
    explicit App(Mode mode);

    std::unique_ptr<WindowSystem> ws;
    FixedWindows windows;
    std::array<WindowId, kToolWindowSlots> toolWindows{};
    LoopState loop;
    PageState page;
    StatusBarState status;
    WorkFiles files;
    ResourcePictures pictures;
    SymbolRegistry symbols;
    graph::GraphState graph;  // the graph information window
    ComposeState compose;     // moving, stretching and composing symbol windows
    PopupState popup;
    ValuePageState valuePages;
    PropertiesState properties;
    ImageOpenState imageOpen;  // 開く and dropped files
    LibraryWindows libraries;  // the library windows' sheets; toolWindows 0 and 1 hold the windows
    int userLibraryCount = 0;
    std::string startDateYYMMDD;
};

inline constexpr std::string_view kMainTitle = "Sigilcraft  メインウィンドウ  記号ウィンドウ数＝";
inline constexpr Colour kMainBackColour = 0xFBFDFE;

}  // namespace nv
