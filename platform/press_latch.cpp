#include "platform/press_latch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/window_system.h"

namespace nv {

PressLatch::PressLatch() { QCoreApplication::instance()->installEventFilter(this); }

PressLatch::~PressLatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void PressLatch::Clear() {
    keys_.reset();
    left_ = right_ = false;
}

bool PressLatch::KeyPressed(int virtualKey) const {
    return virtualKey >= 0 && virtualKey < int(keys_.size()) && keys_.test(size_t(virtualKey));
}

bool PressLatch::eventFilter(QObject*, QEvent* event) {
    // The same press passes here once per receiver it propagates to; setting a bit is the same
    // every time.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int virtualKey = VirtualKeyForQtKey(key->key());
        if (virtualKey >= 0 && !key->isAutoRepeat()) keys_.set(size_t(virtualKey));
    } else if (event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) left_ = true;
        if (mouse->button() == Qt::RightButton) right_ = true;
    }
    return false;
}

int VirtualKeyForQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::kReturn;
    case Qt::Key_Escape: return vk::kEscape;
    case Qt::Key_Shift: return vk::kShift;
    case Qt::Key_Control: return vk::kControl;
    case Qt::Key_Space: return 0x20;
    default: return -1;
    }
}

}  // namespace nv
