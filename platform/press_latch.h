#pragma once
#include <QObject>
#include <array>
#include <chrono>

namespace nv {

// Presses that came and went between two polls. The program reads the buttons and keys by
// polling once a pass; a tap shorter than a pass (or input synthesised by a test driver) would
// be gone by the time the state is read. The latch remembers the presses delivered to the
// application during the current event pump, so the pass that follows still sees them.
//
// A press the poll has already seen down must not be latched again when its event is
// delivered a pump later (the server's key map runs ahead of its event queue), or one Enter
// would count twice.
class PressLatch : public QObject {
  public:
    PressLatch();
    ~PressLatch() override;

    void Clear();  // at the start of every pump: a press not polled in its own pass is stale
    // Each answers the polled state `down`, or true once for a press latched since the pump.
    bool Key(int virtualKey, bool down);
    bool Left(bool down) { return Resolve(left_, down); }
    bool Right(bool down) { return Resolve(right_, down); }
    // A key event that did not come through Qt (the desktop's raw keys): latched as Qt's are.
    void KeyEvent(int virtualKey, bool down);
    // A mouse press latched and not read yet; reading nothing.
    bool MousePending() const { return left_.latched || right_.latched; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using Clock = std::chrono::steady_clock;
    struct Press {
        bool latched = false;
        bool seenDown = false;  // a poll saw it down and its release event has not come yet
        Clock::time_point lastSeenDown{};
    };
    static bool Resolve(Press& press, bool down);
    static void Pressed(Press& press);
    static void Released(Press& press) { press.seenDown = false; }

    std::array<Press, 256> keys_{};
    Press left_;
    Press right_;
};

// The Windows virtual-key code of a Qt key, or -1 when the program has no use for it.
int VirtualKeyForQtKey(int qtKey);

}  // namespace nv
