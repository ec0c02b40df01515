#include "platform/press_latch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/window_system.h"

namespace nv {

namespace {
// A press seen by a poll whose release event never reaches us (the key went to another
// program) is forgotten this long after it was last seen down.
constexpr auto kSeenDownMemory = std::chrono::milliseconds(250);
}  // namespace

PressLatch::PressLatch() { QCoreApplication::instance()->installEventFilter(this); }

PressLatch::~PressLatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void PressLatch::Clear() {
    for (Press& key : keys_) key.latched = false;
    left_.latched = right_.latched = false;
}

bool PressLatch::Key(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey >= int(keys_.size())) return down;
    return Resolve(keys_[size_t(virtualKey)], down);
}

bool PressLatch::Resolve(Press& press, bool down) {
    const Clock::time_point now = Clock::now();
    if (down) {
        press.seenDown = true;
        press.lastSeenDown = now;
        press.latched = false;
        return true;
    }
    if (press.latched) {
        press.latched = false;
        return true;
    }
    if (press.seenDown && now - press.lastSeenDown > kSeenDownMemory) press.seenDown = false;
    return false;
}

void PressLatch::KeyEvent(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey >= int(keys_.size())) return;
    Press& press = keys_[size_t(virtualKey)];
    down ? Pressed(press) : Released(press);
}

void PressLatch::Pressed(Press& press) {
    if (!press.seenDown) press.latched = true;
}

bool PressLatch::eventFilter(QObject*, QEvent* event) {
    // The same event passes here once per receiver it propagates to; marking it is the same
    // every time.
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            int virtualKey = VirtualKeyForQtKey(key->key());
            if (virtualKey < 0 || key->isAutoRepeat()) break;
            Press& press = keys_[size_t(virtualKey)];
            event->type() == QEvent::KeyPress ? Pressed(press) : Released(press);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            Press* press = mouse->button() == Qt::LeftButton    ? &left_
                           : mouse->button() == Qt::RightButton ? &right_
                                                                : nullptr;
            if (!press) break;
            event->type() == QEvent::MouseButtonRelease ? Released(*press) : Pressed(*press);
            break;
        }
        default:
            break;
    }
    return false;
}

int VirtualKeyForQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vk::kReturn;
        case Qt::Key_Escape:
            return vk::kEscape;
        case Qt::Key_Shift:
            return vk::kShift;
        case Qt::Key_Control:
            return vk::kControl;
        case Qt::Key_Space:
            return 0x20;
        case Qt::Key_End:
            return vk::kEnd;
        default:
            return -1;
    }
}

}  // namespace nv
