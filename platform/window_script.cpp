#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>

#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

// One scripted step does what the user's gesture would: controls get their text or click
// through Qt (so their own signals raise the codes), window gestures raise the code the
// program's handler would have received.
void WindowSystem::Impl::ApplyStep(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    WindowEntry* target = Find(step.window);
    switch (step.kind) {
        case Kind::MoveTo:
            cursor = step.point;
            break;
        case Kind::LeftDown:
            leftDown = true;
            break;
        case Kind::LeftUp:
            leftDown = false;
            break;
        case Kind::RightDown:
            rightDown = true;
            break;
        case Kind::RightUp:
            rightDown = false;
            break;
        case Kind::KeyDown:
            keysDown.insert(step.key);
            // The focused control sees the key as well: Return there raises its code, unless it
            // confirms an input-method conversion, as in Live mode.
            if (const WindowEntry* focused = Find(focus);
                step.key == vk::kReturn && focused && focused->returnCode && !focused->preedit)
                RaiseCode(focused->returnCode);
            break;
        case Kind::KeyUp:
            keysDown.erase(step.key);
            // A real release of Enter ends the press that confirmed a conversion, as in Live mode.
            if (step.key == vk::kReturn) {
                for (auto& [id, entry] : windows) entry->confirmingEnter = false;
            }
            break;
        case Kind::SetText:
            if (target) {
                SetControlText(*target, step.text);
                // Edits report their change through their signal; a combo box only when the
                // chosen item actually changed, so raise it here for the other kinds.
                if (target->kind != WindowKind::Edit && target->kind != WindowKind::ComboBox)
                    RaiseCode(target->controlCode);
            }
            break;
        case Kind::Press:
            if (auto* button =
                    target ? qobject_cast<QAbstractButton*>(target->widget.get()) : nullptr)
                button->click();
            break;
        case Kind::Compose:
            if (target && target->kind == WindowKind::Edit) {
                // A real input-method event, so the edit sees exactly what an input method sends.
                QInputMethodEvent event(QString::fromStdString(step.text), {});
                QCoreApplication::sendEvent(target->widget.get(), &event);
            }
            break;
        case Kind::Close:
            if (target) target->widget->close();
            break;
        case Kind::Resize:
            if (target) {
                ResizeWindow(*target, step.point.x, step.point.y);
                RaiseCode(target->resizeCode);
            }
            break;
        case Kind::Minimise:
        case Kind::Restore:
            if (target && target->widget->isWindow()) {
                bool minimise = step.kind == Kind::Minimise;
                target->minimised = minimise;
                if (minimise)
                    target->widget->showMinimized();
                else
                    target->widget->showNormal();
                RaiseCode(target->resizeCode);
            }
            break;
        case Kind::DropFile:
            if (target && target->dropCode) FileDropped(*target, step.text);
            break;
        case Kind::EndSession:
            endRequested = true;
            break;
        case Kind::Wheel:
            if (target) target->wheelDelta += step.point.y * kWheelNotch;
            break;
        case Kind::Wait:
            break;
    }
}

// Only a scripted run takes steps and answers: in Headless mode no input may ever arrive, and in
// Live mode the user gives them.

void WindowSystem::QueueScript(const std::vector<ScriptStep>& steps) {
    if (impl_->mode != Mode::Scripted) return;
    impl_->script.insert(impl_->script.end(), steps.begin(), steps.end());
}

bool WindowSystem::ScriptDone() const { return impl_->script.empty(); }

void WindowSystem::QueueMessageAnswer(int answer) {
    if (impl_->mode == Mode::Scripted) impl_->messageAnswers.push_back(answer);
}

void WindowSystem::QueueDialogAnswer(std::optional<std::string> path) {
    if (impl_->mode == Mode::Scripted) impl_->dialogAnswers.push_back(std::move(path));
}

void WindowSystem::QueueColourAnswer(std::optional<Colour> colour) {
    if (impl_->mode == Mode::Scripted) impl_->colourAnswers.push_back(colour);
}

void WindowSystem::QueueFontAnswer(std::optional<FontSpec> font) {
    if (impl_->mode == Mode::Scripted) impl_->fontAnswers.push_back(std::move(font));
}

void WindowSystem::QueueMenuAnswer(std::optional<std::string> name) {
    if (impl_->mode == Mode::Scripted) impl_->menuAnswers.push_back(std::move(name));
}

const std::vector<RecordedMessage>& WindowSystem::Messages() const { return impl_->messages; }

const std::vector<RecordedMenu>& WindowSystem::PopupMenus() const { return impl_->menus; }

int WindowSystem::BeepCount() const { return impl_->beeps; }

}  // namespace nv
