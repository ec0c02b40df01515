/*
 * Builds the program's edits, buttons, check boxes and combo boxes as Qt widgets in the window
 * table, and turns their signals and key events into the codes the program asked for. Each control
 * is made by AddControl, which ties its change signal to ControlChanged; the entry's settingText
 * flag, raised around changes the program makes itself, keeps those from raising codes. Edits, and
 * any control given a return code, are watched by the Impl's event filter, which raises the return
 * code on Enter and follows the input method's preedit so that ImeConversionOpen can tell an Enter
 * that confirmed a conversion. Most accessors look the widget up by id and do nothing, or give an
 * empty answer, for an unknown id or a widget of another kind.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ---- events from the controls ---------------------------------------------------------------

void WindowSystem::Impl::ControlChanged(WindowId control) {
    // Looked up again by id, because the control may have gone since the signal was connected; a
    // change made while settingText is up came from the program, not the user.
    const WindowEntry* entry = Find(control);
    if (!entry || entry->settingText) return;
    RaiseCode(entry->controlCode);
}

// Example: a preedit is showing, the user presses Enter, and the input method commits, sending an
// empty preedit while Enter is still down; confirmingEnter becomes true and stays so until the
// Return release reaches the filter or ImeConversionOpen sees the key up.
void WindowSystem::Impl::InputMethodChanged(WindowEntry& edit, bool preeditShown) {
    // A conversion that closes while Enter is held was confirmed by that Enter: the press must
    // not also count as the program's own Enter, so it stays "open" until Enter is let go.
    if (edit.preedit && !preeditShown && KeyIsDown(vk::kReturn)) edit.confirmingEnter = true;
    edit.preedit = preeditShown;
}

// Returning true swallows the event; every path except the Enter-with-return-code case and the
// keyboard context menu outside the widget returns false, so the filter mostly only watches.
bool WindowSystem::Impl::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const WindowEntry* owner = Find(OwnerOf(widget));
        // Both the main Return key and the keypad Enter raise the code; keeping the key stops the
        // widget from also acting on it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && owner && owner->returnCode) {
            RaiseCode(owner->returnCode);
            return true;
        }
    }
    // Widgets not in byWidget get no input-method or context-menu handling and pass every other
    // event through unchanged.
    auto it = widget ? byWidget.find(widget) : byWidget.end();
    if (it == byWidget.end()) return false;
    WindowEntry* edit = Find(it->second);
    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        // An empty preedit string means the conversion closed, whether it was committed or
        // cancelled.
        InputMethodChanged(*edit, !im->preeditString().isEmpty());
    } else if (event->type() == QEvent::KeyRelease &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
        edit->confirmingEnter = false;
    } else if (event->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
               !widget->rect().contains(widget->mapFromGlobal(QCursor::pos()))) {
        // The Menu key and Shift+F10 belong to the window under the pointer (the program opens
        // its menu), not to the edit that happens to have the focus.
        return true;
    }
    return false;
}

// ---- creation -----------------------------------------------------------------------------------

template <typename Control, typename Signal, typename... Args>
WindowId WindowSystem::Impl::AddControl(WindowKind kind, WindowId parent, Rect rect, int code,
                                        Signal changed, Args&&... args) {
    // Fails before anything enters the table when the parent has no widget. The entry is added
    // first so its id can be captured by the change handler.
    QWidget* parentWidget = WidgetOf(parent);
    if (!parentWidget) return kNoWindow;
    WindowEntry& entry = Add(kind, parent);
    entry.controlCode = code;
    WindowId id = entry.id;
    // The extra arguments come before the parent, as in QPushButton(text, parent).
    auto control = std::make_unique<Control>(std::forward<Args>(args)..., parentWidget);
    // With the control as context object, the connection dies with the control; the lambda
    // captures the id rather than the entry, so ControlChanged finds the entry afresh each time.
    QObject::connect(control.get(), changed, control.get(), [this, id] { ControlChanged(id); });
    // Edits are filtered from birth so that their input-method state is always known; other kinds
    // are filtered only once SetReturnCode asks.
    if (kind == WindowKind::Edit) control->installEventFilter(this);
    control->setGeometry(rect.x, rect.y, rect.width, rect.height);
    Attach(entry, std::move(control));
    return id;
}

// A multi-line edit is a QPlainTextEdit, otherwise a QLineEdit; both textChanged signals also fire
// for text the program sets, which SetText masks with settingText.
WindowId WindowSystem::CreateEdit(WindowId parent, Rect rect, int changeCode, bool multiLine) {
    if (multiLine)
        return impl_->AddControl<QPlainTextEdit>(WindowKind::Edit, parent, rect, changeCode,
                                                 &QPlainTextEdit::textChanged);
    return impl_->AddControl<QLineEdit>(WindowKind::Edit, parent, rect, changeCode,
                                        &QLineEdit::textChanged);
}

WindowId WindowSystem::CreateButton(WindowId parent, Rect rect, const std::string& caption,
                                    int pressCode) {
    return impl_->AddControl<QPushButton>(WindowKind::Button, parent, rect, pressCode,
                                          &QPushButton::clicked, ToQString(caption));
}

WindowId WindowSystem::CreateCheckBox(WindowId parent, Rect rect, const std::string& caption,
                                      int toggleCode) {
    // clicked, not toggled: only the user's click is an event, SetChecked is not.
    return impl_->AddControl<QCheckBox>(WindowKind::CheckBox, parent, rect, toggleCode,
                                        &QCheckBox::clicked, ToQString(caption));
}

// currentIndexChanged also fires for the program's own changes, such as the first added item or a
// clear, which ComboAdd and ComboClear mask.
WindowId WindowSystem::CreateComboBox(WindowId parent, Rect rect, int changeCode, bool editable) {
    const WindowId id = impl_->AddControl<QComboBox>(WindowKind::ComboBox, parent, rect, changeCode,
                                                     &QComboBox::currentIndexChanged);
    // Skipped when AddControl made no widget; the id is returned as it came.
    if (auto* box = qobject_cast<QComboBox*>(impl_->WidgetOf(id))) {
        box->setEditable(editable);
        if (editable) {
            // Typed text is the program's to keep: Enter must not append it to the list, and
            // typing "y=x" must not turn into a listed "y=x^2" by completion.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr);
        }
    }
    return id;
}

// Works for a QLineEdit or an editable combo box; a non-editable combo box has no line edit, so
// neither filter nor code is set, and a multi-line edit never gets a return code.
void WindowSystem::SetReturnCode(WindowId control, int code) {
    WindowEntry* entry = impl_->Find(control);
    if (!entry) return;
    QWidget* widget = entry->widget.get();
    auto* box = qobject_cast<QComboBox*>(widget);
    QLineEdit* line = box ? box->lineEdit() : qobject_cast<QLineEdit*>(widget);
    if (!line) return;
    // Watched rather than connected to returnPressed: a combo box passes the keys it gets on to
    // its line edit by a direct call, past any filter, and an ignored Return a second time.
    // Whichever of the two the key reaches first raises the code and keeps the key.
    widget->installEventFilter(impl_.get());
    line->installEventFilter(impl_.get());
    entry->returnCode = code;
}

// ---- text, state, items -------------------------------------------------------------------------

void WindowSystem::SetControlFont(WindowId control, const std::string& face, int points,
                                  bool bold) {
    QWidget* widget = impl_->WidgetOf(control);
    if (!widget) return;
    // The program's face name is first mapped to an installed family; zero or negative points keep
    // the font's default size.
    QFont font(ToQString(InstalledFamilyFor(face)));
    if (points > 0) font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

void WindowSystem::Impl::SetControlText(WindowEntry& entry, const std::string& text) {
    QWidget* widget = entry.widget.get();
    QString value = ToQString(text);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // findText gives -1 for a text not in the list, so the box is left with no current item.
        if (combo->isEditable())
            combo->setEditText(value);
        else
            combo->setCurrentIndex(combo->findText(value));
    } else {
        // Top-level and child windows show their text as the window title.
        widget->setWindowTitle(value);
    }
}

void WindowSystem::SetText(WindowId control, const std::string& text) {
    WindowEntry* entry = impl_->Find(control);
    if (!entry) return;
    // The control's signals are delivered inside the set call, so the flag is up while
    // ControlChanged runs and no code is raised; example: SetText on an edit calls setText,
    // textChanged fires, and ControlChanged returns at once.
    entry->settingText = true;
    impl_->SetControlText(*entry, text);
    entry->settingText = false;
}

std::string WindowSystem::Text(WindowId control) const {
    QWidget* widget = impl_->WidgetOf(control);
    if (!widget) return {};
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text().toStdString();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->toPlainText().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    // For an editable combo box this is the typed text, not necessarily a listed item.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText().toStdString();
    return widget->windowTitle().toStdString();
}

void WindowSystem::SelectAll(WindowId edit) {
    QWidget* widget = impl_->WidgetOf(edit);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) plain->selectAll();
}

void WindowSystem::ClearSelection(WindowId edit) {
    QWidget* widget = impl_->WidgetOf(edit);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->deselect();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // textCursor hands back a copy, so the cleared cursor has to be set back for the edit to
        // change.
        QTextCursor cursor = plain->textCursor();
        cursor.clearSelection();
        plain->setTextCursor(cursor);
    }
}

void WindowSystem::Enable(WindowId control, bool enabled) {
    if (QWidget* widget = impl_->WidgetOf(control)) widget->setEnabled(enabled);
}

bool WindowSystem::IsEnabled(WindowId control) const {
    QWidget* widget = impl_->WidgetOf(control);
    return widget && widget->isEnabled();
}

void WindowSystem::SetChecked(WindowId check, bool checked) {
    if (auto* box = qobject_cast<QCheckBox*>(impl_->WidgetOf(check))) box->setChecked(checked);
}

bool WindowSystem::IsChecked(WindowId check) const {
    auto* box = qobject_cast<QCheckBox*>(impl_->WidgetOf(check));
    return box && box->isChecked();
}

void WindowSystem::ComboAdd(WindowId combo, const std::string& item) {
    WindowEntry* entry = impl_->Find(combo);
    auto* box = entry ? qobject_cast<QComboBox*>(entry->widget.get()) : nullptr;
    if (!box) return;
    // The first item becomes current by itself; that is not the user's choice.
    entry->settingText = true;
    box->addItem(ToQString(item));
    entry->settingText = false;
}

void WindowSystem::ComboClear(WindowId combo) {
    WindowEntry* entry = impl_->Find(combo);
    auto* box = entry ? qobject_cast<QComboBox*>(entry->widget.get()) : nullptr;
    if (!box) return;
    // Clearing leaves no current item, which fires currentIndexChanged; the flag keeps that from
    // reading as the user's choice.
    entry->settingText = true;
    box->clear();
    entry->settingText = false;
}

int WindowSystem::ComboCount(WindowId combo) const {
    auto* box = qobject_cast<QComboBox*>(impl_->WidgetOf(combo));
    return box ? box->count() : 0;
}

std::string WindowSystem::ComboItem(WindowId combo, int index) const {
    auto* box = qobject_cast<QComboBox*>(impl_->WidgetOf(combo));
    // An index out of range gives an empty string, the same as an empty item.
    if (!box || index < 0 || index >= box->count()) return {};
    return box->itemText(index).toStdString();
}

bool WindowSystem::ImeConversionOpen(WindowId edit) const {
    const WindowEntry* entry = impl_->Find(edit);
    if (!entry) return false;
    // The release of Enter may have happened outside the edit, so look at the key itself too.
    if (entry->confirmingEnter && !impl_->KeyIsDown(vk::kReturn)) entry->confirmingEnter = false;
    return entry->preedit || entry->confirmingEnter;
}

}  // namespace nv
