#pragma once
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/clipboard_probe.h"
#include "platform/live_input.h"
#include "platform/press_latch.h"
#include "platform/raw_key_watch.h"
#include "platform/window_entry.h"
#include "platform/window_system.h"

namespace nv {

// The window table and everything the two modes keep beside it. Shared by the files that
// implement WindowSystem; nothing outside platform/ sees it.
struct WindowSystem::Impl final : public QObject, public WindowEvents {
    explicit Impl(Mode mode);
    ~Impl() override;

    WindowEntry* Find(WindowId window);
    const WindowEntry* Find(WindowId window) const;
    QWidget* WidgetOf(WindowId window) const;
    // The entry whose widget is `widget` or the nearest of its ancestors; none when not ours.
    WindowId OwnerOf(const QWidget* widget) const;
    WindowEntry& Add(WindowKind kind, WindowId parent);
    // An entry with a retained surface of `size` cleared to `back`.
    WindowEntry& AddSurface(WindowKind kind, WindowId parent, Size size, Colour back);
    void Attach(WindowEntry& entry, std::unique_ptr<QWidget> widget);
    void DestroyTree(WindowId window);
    std::vector<const WindowEntry*> ChildrenOf(WindowId parent) const;  // bottom to top
    std::vector<const WindowEntry*> TopLevelsBottomUp() const;
    bool Shown(const WindowEntry& entry) const;
    Rect ClientRectOf(const WindowEntry& entry) const;
    Rect FrameRectOf(const WindowEntry& entry) const;
    WindowId HitTest(Point screen) const;
    void RaiseToolWindows();  // every visible tool window above the other top-level windows
    void RaiseCode(const std::optional<int>& code) const;
    // A control of type Control under `parent` whose `changed` signal raises `code`.
    template <typename Control, typename Signal, typename... Args>
    WindowId AddControl(WindowKind kind, WindowId parent, Rect rect, int code, Signal changed,
                        Args&&... args);
    void ControlChanged(WindowId control);
    std::optional<std::string> AskFile(bool save, const std::string& title,
                                       const std::vector<std::string>& filters,
                                       const std::string& initial);
    void InputMethodChanged(WindowEntry& edit, bool preeditShown);
    bool KeyIsDown(int virtualKey) const;
    void ApplyStep(const ScriptStep& step);
    void SetControlText(WindowEntry& entry, const std::string& text);
    void ResizeWindow(WindowEntry& entry, int width, int height);
    Bitmap ComposeOwnWindows(Rect screen) const;
    // After a modal loop (a popup menu): the key or click that closed it belonged to it. Waits
    // briefly until Return, Esc and the buttons are up and forgets what was latched meanwhile,
    // so that the program's next poll does not take them for presses of its own.
    void ReleaseModalInput();
    // No real desktop behind the windows (Headless and Scripted): the window table stands in
    // for stacking, focus and hit testing, and the clipboard is our own.
    bool Offscreen() const { return mode != Mode::Live; }
    // Live mode on an X server without a window manager: nothing would take a minimised
    // window off the screen (Qt leaves it there), so minimising hides it.
    bool BareX() const;

    // WindowEvents
    void CloseRequested(WindowEntry& entry) override;
    void Resized(WindowEntry& entry) override;
    void StateChanged(WindowEntry& entry) override;
    void FileDropped(WindowEntry& entry, const std::string& path) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    Mode mode;
    std::map<WindowId, std::unique_ptr<WindowEntry>> windows;
    std::unordered_map<const QWidget*, WindowId> byWidget;
    WindowId nextId = 1;
    uint64_t nextStamp = 1;
    std::function<void(int)> sink;
    std::string droppedFile;
    bool busy = false;
    QTimer wakeTimer;
    std::unique_ptr<LiveInput> live;
    std::unique_ptr<PressLatch> latch;          // Live mode: taps shorter than a pass
    std::unique_ptr<RawKeyWatch> rawKeys;       // Live mode on X: F8 and Esc whoever has the focus
    mutable std::optional<bool> windowManager;  // asked once, on the first minimise
    std::function<void()> displayLostCleanUp;
    bool endRequested = false;  // an EndSession step (Live mode asks the signal flag)

    // Offscreen modes: the input a script has set up (none in Headless), the answers queued
    // for the dialogs and what the program showed.
    Point cursor{};
    bool leftDown = false;
    bool rightDown = false;
    std::set<int> keysDown;
    WindowId active = kNoWindow;
    WindowId focus = kNoWindow;
    std::deque<ScriptStep> script;
    std::deque<int> messageAnswers;
    std::deque<std::optional<std::string>> dialogAnswers;
    std::deque<std::optional<Colour>> colourAnswers;
    std::deque<std::optional<FontSpec>> fontAnswers;
    std::deque<std::optional<std::string>> menuAnswers;
    // Scripted: other programs' windows, bottom to top, all below ours; and a grab set to fail.
    struct ForeignWindow {
        Rect outer;
        Bitmap picture;
    };
    std::vector<ForeignWindow> foreignWindows;
    bool failNextGrab = false;
    std::vector<RecordedMessage> messages;
    std::vector<RecordedMenu> menus;
    std::vector<PrintJob> printJobs;
    int beeps = 0;
    std::optional<std::string> clipboardText;
    std::optional<Bitmap> clipboardImage;
    // Live mode on X: asks the clipboard's owner for its formats; made on first use.
    std::unique_ptr<ClipboardProbe> clipboardProbe;
};

// One notch of a mouse wheel, in Qt's eighths of a degree.
inline constexpr int kWheelNotch = 120;

// Pops the front of a scripted answer queue, or `fallback` when the queue is empty.
template <typename T>
T TakeAnswer(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

}  // namespace nv
