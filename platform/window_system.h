#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace nv {

// Live: real windows on the desktop, input read from the window system (on X11 the pointer,
// buttons and key map are read globally).
// Headless: the batch commands' window system. Qt's offscreen platform, so no display is needed;
// windows, surfaces, fonts and codecs are as real as in Live, but no user sits in front of it:
//   - no input ever arrives: the cursor rests at (0, 0), no button or key is down, a pump
//     delivers what Qt itself queued and never waits, and InputStalled() always holds;
//   - nothing blocks: a message box is written to stderr as one line "title: text" (and kept
//     in Messages()), answers Ok, and No when it asks Yes or No (nobody agreed to anything);
//     file, colour and font dialogs and popup menus answer as cancelled; beeps are counted;
//   - the clipboard is the process's own, as the offscreen platform shares none;
//   - there is no script and there are no answer queues (the Queue calls are ignored).
// Scripted (tests): the offscreen platform as in Headless, but cursor, buttons and keys come
// from a script that advances one step per event pump, dialogs take their answers from queues,
// messages, beeps and the clipboard are recorded.
// Nothing above the platform asks which mode runs: it asks the window system what it needs to
// know (InputStalled, EndRequested).
enum class Mode { Live, Headless, Scripted };

// The window system's process-wide part (the Qt application object). Exactly one exists while
// the program runs; fonts, text drawing and codecs need it. Headless and Scripted run on the
// offscreen platform and need no display.
//
// The runtime belongs to main's stack, never to a static: Qt's X plug-in ends the process with
// exit() when the X server goes away, and a static owner would then tear the application down
// under windows that still exist. In Live mode that exit() runs the clean-up handed to
// WindowSystem::SetDisplayLostCleanUp and ends the process with code 1 at once.
class PlatformRuntime {
  public:
    PlatformRuntime(Mode mode, int& argc, char** argv);
    ~PlatformRuntime();
    PlatformRuntime(const PlatformRuntime&) = delete;
    PlatformRuntime& operator=(const PlatformRuntime&) = delete;
    // False when Live was asked for but no display could be opened.
    bool DisplayAvailable() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Opaque handle of a window or control; 0 is "none". Handles are never reused in one run.
using WindowId = int32_t;
inline constexpr WindowId kNoWindow = 0;

enum class PointerShape { Default, Busy, Drag, Move, SizeWE, SizeNS, SizeNWSE, SizeNESW, Cross };

// The outline a drag draws over a window while it tracks a rectangle (an enclosing band, a
// stretch frame). It lies above the window's children but is no part of any surface: showing,
// moving and hiding it never changes what the windows hold, and the pointer sees through it.
enum class FrameLine { DashDot, Dotted };
struct TrackingFrame {
    Rect rect;  // client coordinates; the line runs through its first and last rows and columns
    FrameLine line = FrameLine::DashDot;
    Colour colour = 0x000000;
    friend bool operator==(const TrackingFrame&, const TrackingFrame&) = default;
};
enum class MessageButtons { Ok = 0, YesNo = 4 };
enum class MessageIcon { None, Information, Warning, Error, Question };
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Windows virtual-key codes the program polls.
namespace vk {
inline constexpr int kReturn = 0x0D;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kEscape = 0x1B;
inline constexpr int kEnd = 0x23;
inline constexpr int kF8 = 0x77;
inline constexpr int kF10 = 0x79;
inline constexpr int kApps = 0x5D;  // the Menu key
}  // namespace vk

// How a menu entry shows its `checked` state: a check mark, or the round mark of one choice
// among the radio-like entries beside it.
enum class MenuMark { None, Check, Radio };

// One entry of a popup menu: an item, a separator (empty caption) or a submenu (children). A
// disabled submenu cannot be opened, so none of its items can be chosen.
struct MenuEntry {
    std::string name{};     // what PopupMenu answers ("sel0010")
    std::string caption{};  // shown; empty caption = separator
    bool enabled = true;
    bool checked = false;
    MenuMark mark = MenuMark::None;
    std::vector<MenuEntry> children{};
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// What the clipboard offers, by the first of its formats that is text or a picture.
enum class ClipboardKind { None, Text, Image };
// How long the clipboard probe waits for the clipboard's owner to list its formats: an owner
// that is slower (or never answers) counts as an empty clipboard rather than holding up the
// popup menu.
inline constexpr int kClipboardProbeWaitMs = 50;

struct FrameMetrics {
    int frameWidth = 0;     // SM_CXFRAME
    int frameHeight = 0;    // SM_CYFRAME
    int captionHeight = 0;  // SM_CYCAPTION
    int menuHeight = 0;     // SM_CYMENU
};

// One scripted input step; the platform applies one step per PumpEvents in Scripted mode.
struct ScriptStep {
    enum class Kind {
        MoveTo,  // cursor to `point` (screen coordinates)
        LeftDown,
        LeftUp,
        RightDown,
        RightUp,
        KeyDown,
        KeyUp,    // virtual key `key`
        SetText,  // control `window` gets `text`, raising its change event
        Press,    // button or check box `window` is clicked, raising its event
        Compose,  // edit `window`: an input-method conversion opens (text = preedit) or,
                  // with empty text, closes
        Close,    // the close box of `window` is clicked
        Resize,   // `window` gets client size point.x x point.y
        Minimise,
        Restore,
        DropFile,    // `text` dropped onto `window`
        EndSession,  // the session asks the program to end (SIGTERM, log-out)
        Wheel,  // the wheel over `window` turned point.y notches (positive: away from the user)
        Wait,   // nothing happens this pass
    };
    Kind kind = Kind::Wait;
    Point point{};
    int key = 0;
    WindowId window = kNoWindow;
    std::string text;
};

struct RecordedMessage {
    std::string title;
    std::string text;
    MessageButtons buttons;
};

// A picture sent to the printer, as Scripted mode records it.
struct PrintJob {
    std::string documentName;
    Bitmap picture;
};

// A top-level window of the desktop: one of ours or another program's.
struct DesktopWindow {
    WindowId ours = kNoWindow;  // our top-level window; kNoWindow for another program's
    Rect outer;                 // its outer rectangle on the screen, frame and border included
};

struct RecordedMenu {
    Point at;
    std::vector<MenuEntry> entries;
};

// The windows, controls, input state, dialogs and clipboard of one program instance.
// Every window has a retained surface (a Bitmap the size of its client area): drawing goes into
// the surface and Repaint shows it, reading a window's pixel reads the surface.
class WindowSystem {
  public:
    explicit WindowSystem(Mode mode);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // ---- windows ----------------------------------------------------------------------------
    // A top-level window with a frame and title; `tool` windows stay out of the task bar.
    // `clientRect` is in screen coordinates. Created hidden.
    WindowId CreateTopLevel(const std::string& title, Rect clientRect, Colour back,
                            bool tool = false);
    // A frameless child placed at `rect` in the parent's client coordinates. Created hidden.
    WindowId CreateChild(WindowId parent, Rect rect, Colour back);
    // A frameless picture over every other window at `screenRect` (a preview under the
    // pointer): it never takes the focus, the pointer's input goes through it to the window
    // beneath, and WindowAt never answers it. Created hidden; raised whenever it is shown.
    WindowId CreateOverlay(Rect screenRect, Colour back);
    // A frameless top-level panel at `screenRect`, kept above `owner` and going with it. Created
    // hidden.
    WindowId CreatePanel(WindowId owner, Rect screenRect, Colour back);
    void Destroy(WindowId window);
    bool Exists(WindowId window) const;
    void Show(WindowId window, bool visible = true);
    bool IsVisible(WindowId window) const;
    void Minimise(WindowId window);
    void Restore(WindowId window);
    bool IsMinimised(WindowId window) const;
    void Activate(WindowId window);  // raise to the foreground and make active
    WindowId ActiveWindow() const;   // the active top-level window of ours, or none
    void SetTopmost(WindowId window, bool topmost);
    // Children: position in the parent's client coordinates. Top level: client origin on screen.
    void Move(WindowId window, int x, int y);
    void SetClientSize(WindowId window, int width, int height);
    Rect ClientRect(WindowId window) const;  // client area in screen coordinates
    Rect FrameRect(WindowId window) const;   // outer rectangle in screen coordinates
    Point ToClient(WindowId window, Point screen) const;
    void SetTitle(WindowId window, const std::string& title);
    std::string Title(WindowId window) const;
    void SetBackColour(WindowId window, Colour back);
    void SetPointerShape(WindowId window, PointerShape shape);
    PointerShape PointerShapeOf(WindowId window) const;
    // The busy pointer over every window of the program while `busy` holds.
    void SetBusy(bool busy);

    // ---- retained surfaces ---------------------------------------------------------------
    Bitmap& Surface(WindowId window);
    void Repaint(WindowId window);                          // shows the whole surface
    void Repaint(WindowId window, Rect dirty);              // client coordinates
    Colour ReadPixel(WindowId window, int x, int y) const;  // kUnreadable outside

    // ---- tracking frames ---------------------------------------------------------------------
    // Shows (or moves) the one tracking frame of `window`; an empty rectangle hides it.
    void ShowTrackingFrame(WindowId window, const TrackingFrame& frame);
    void HideTrackingFrame(WindowId window);
    std::optional<TrackingFrame> TrackingFrameOf(WindowId window) const;

    // ---- controls (children with their own event code) -------------------------------------
    WindowId CreateEdit(WindowId parent, Rect rect, int changeCode, bool multiLine = false);
    WindowId CreateButton(WindowId parent, Rect rect, const std::string& caption, int pressCode);
    WindowId CreateCheckBox(WindowId parent, Rect rect, const std::string& caption, int toggleCode);
    // An `editable` combo box also takes typed text (SetText and Text then work on that text,
    // exactly as typed: the box completes nothing from its list).
    WindowId CreateComboBox(WindowId parent, Rect rect, int changeCode, bool editable = false);
    // `face` is a program face name; size in points.
    void SetControlFont(WindowId control, const std::string& face, int points, bool bold = false);
    void SetText(WindowId control, const std::string& text);  // edit text or caption; no event
    std::string Text(WindowId control) const;
    void SelectAll(WindowId edit);
    void ClearSelection(WindowId edit);
    void Enable(WindowId control, bool enabled);
    bool IsEnabled(WindowId control) const;
    void SetChecked(WindowId check, bool checked);  // no event
    bool IsChecked(WindowId check) const;
    void ComboAdd(WindowId combo, const std::string& item);
    void ComboClear(WindowId combo);
    int ComboCount(WindowId combo) const;
    std::string ComboItem(WindowId combo, int index) const;
    // True while an input-method conversion is open in `edit`, and for the Enter key press
    // that closed it (so the program can tell a confirming Enter from a plain one).
    bool ImeConversionOpen(WindowId edit) const;

    // ---- events -----------------------------------------------------------------------------
    // Control events store an event code through this sink and do nothing else.
    void SetEventSink(std::function<void(int code)> sink);
    void SetCloseCode(WindowId window, int code);   // the close is refused; `code` is raised
    void SetResizeCode(WindowId window, int code);  // raised after the size changed
    void SetDropCode(WindowId window, int code);    // raised when files are dropped
    // Raised when Return is pressed in an edit or in an editable combo box (and the typed
    // text is not a conversion the input method is confirming).
    void SetReturnCode(WindowId control, int code);
    std::string DroppedFile() const;  // the first file of the last drop
    bool EventPending() const;
    // Runs pending event procedures. In Live mode waits at most `maxWaitMs` for an event when
    // none is pending; in Scripted mode applies the next script step and never waits.
    // Answers whether anything arrived (an event in Live mode other than the wake-up, a step in
    // Scripted mode).
    bool PumpEvents(int maxWaitMs = 15);
    // True when no further input can arrive, so a loop waiting for a release must stop: a
    // finished script in Scripted mode, always in Headless mode, and once the program was asked
    // to end.
    bool InputStalled() const;

    // ---- the end of the session --------------------------------------------------------------
    // True once the program was asked to end from outside its windows: SIGTERM, SIGHUP (the
    // desktop logging out) or SIGINT (Ctrl+C) in Live mode, an EndSession step in Scripted mode.
    // From then on dialogs and popup menus answer as cancelled without showing, and one that was
    // open when the request came is closed, so nothing keeps the program from its exit clean-up.
    bool EndRequested() const;
    // Live mode: what must still happen when the display goes away under the program. The X
    // plug-in then ends the process from inside an event pump; `cleanUp` runs (it may touch
    // files, not windows) and the process ends with code 1. Replaces an earlier clean-up;
    // forgotten when this window system goes.
    void SetDisplayLostCleanUp(std::function<void()> cleanUp);

    // ---- polled input -------------------------------------------------------------------------
    Point CursorPos() const;  // screen coordinates
    bool LeftButtonDown() const;
    bool RightButtonDown() const;
    // Whether a mouse button is down or a press is waiting to be read, without taking that
    // press: asking LeftButtonDown() answers a latched tap once, and a pass that only wants to
    // know whether to poll quickly must leave the tap to the pointer handling.
    bool MouseButtonsBusy() const;
    bool KeyDown(int virtualKey) const;
    // Whole notches the mouse wheel turned over `window` since the last call (positive: away
    // from the user); the call takes them.
    int TakeWheelNotches(WindowId window);
    WindowId WindowAt(Point screen) const;  // the innermost window or control of ours
    WindowId FocusWindow() const;
    void SetFocus(WindowId window);
    Size ScreenSize() const;
    FrameMetrics Metrics() const;
    // The pixels of a rectangle of the screen (parts off the screen black); an empty bitmap
    // when the screen cannot be read, never a picture that only looks black. Without an X
    // server (and offscreen) the picture is composed from our own windows' surfaces, over the
    // foreign windows of a script.
    Bitmap GrabScreen(Rect screen) const;
    // The top-level window at a point of the screen, ours or another program's (a window
    // manager's frame counts as the window it frames); nullopt over the bare desktop. Without
    // an X server only our own windows are known.
    std::optional<DesktopWindow> TopLevelAt(Point screen) const;

    // ---- dialogs -----------------------------------------------------------------------------
    int MessageBox(WindowId owner, const std::string& title, const std::string& text,
                   MessageButtons buttons = MessageButtons::Ok,
                   MessageIcon icon = MessageIcon::None);
    void Beep();  // the program's 3560 Hz, 500 ms beep: the window system's bell
    // `filters` like "ＰＮＧ ファイル(*.PNG)"; nullopt when cancelled.
    std::optional<std::string> OpenFileDialog(const std::string& title,
                                              const std::vector<std::string>& filters,
                                              const std::string& initial);
    std::optional<std::string> SaveFileDialog(const std::string& title,
                                              const std::vector<std::string>& filters,
                                              const std::string& initial);
    std::optional<Colour> ChooseColour(Colour initial);
    std::optional<FontSpec> ChooseFont(const FontSpec& initial);
    // The print dialog (a PDF file is offered when no printer is), then `picture` printed as
    // `documentName` at 96 pixels per inch, scaled down only where it does not fit the page.
    // False when the dialog was cancelled or nothing could be printed. Scripted mode records
    // the job instead and answers true; Headless prints nothing.
    bool PrintPicture(const Bitmap& picture, const std::string& documentName);
    // Pops a menu up at `screen` and waits for the choice; answers the chosen item's name,
    // nullopt when the menu was dismissed (Esc, a click outside).
    std::optional<std::string> PopupMenu(Point screen, const std::vector<MenuEntry>& entries);

    // ---- clipboard -----------------------------------------------------------------------------
    // Our copies stay on the X CLIPBOARD while the program runs (longer with a clipboard
    // manager).
    void SetClipboardText(const std::string& text);
    // Offered as image/png, image/bmp and the other formats Qt writes, each encoded only when a
    // program asks for it: the call itself only copies the pixels.
    void SetClipboardImage(const Bitmap& picture);
    // The text first, for a text editor; the picture after it for programs that take pictures.
    void SetClipboardTextAndImage(const std::string& text, const Bitmap& picture);
    std::optional<std::string> ClipboardText() const;
    std::optional<Bitmap> ClipboardImage() const;
    // Text or a picture, whichever the clipboard's owner lists first; none when it holds
    // neither or its owner does not answer within `maxWaitMs`.
    ClipboardKind ProbeClipboard(int maxWaitMs = kClipboardProbeWaitMs) const;

    // ---- Scripted mode only (ignored in the others) ---------------------------------------------
    void QueueScript(const std::vector<ScriptStep>& steps);
    bool ScriptDone() const;
    void QueueMessageAnswer(int answer);  // default answer: Ok / Yes
    void QueueDialogAnswer(std::optional<std::string> path);
    void QueueColourAnswer(std::optional<Colour> colour);
    void QueueFontAnswer(std::optional<FontSpec> font);
    // A queued name is answered only when that item is in the menu and it and every submenu
    // above it are enabled: the user could not have picked it otherwise.
    void QueueMenuAnswer(std::optional<std::string> name);
    // Another program's window, below all of ours, showing `picture` in its outer rectangle:
    // TopLevelAt finds it and GrabScreen shows it.
    void AddForeignWindow(Rect outer, const Bitmap& picture);
    // The next GrabScreen fails, as a screen that cannot be read does.
    void FailNextGrab();
    // What was shown and sounded, in Scripted and Headless mode.
    const std::vector<RecordedMessage>& Messages() const;
    const std::vector<RecordedMenu>& PopupMenus() const;  // every menu popped up, in order
    int BeepCount() const;
    const std::vector<PrintJob>& PrintJobs() const;  // Scripted mode

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nv
