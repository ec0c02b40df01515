#pragma once
#include <QObject>
#include <bitset>

namespace nv {

// Presses that came and went between two polls. The program reads the buttons and keys by
// polling once a pass; a tap shorter than a pass (or input synthesised by a test driver) would
// be gone by the time the state is read. The latch remembers the presses delivered to the
// application during the current event pump, so the pass that follows still sees them.
class PressLatch : public QObject {
public:
    PressLatch();
    ~PressLatch() override;

    void Clear();  // at the start of every pump
    bool KeyPressed(int virtualKey) const;
    bool LeftPressed() const { return left_; }
    bool RightPressed() const { return right_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::bitset<256> keys_;
    bool left_ = false;
    bool right_ = false;
};

// The Windows virtual-key code of a Qt key, or -1 when the program has no use for it.
int VirtualKeyForQtKey(int qtKey);

}  // namespace nv
