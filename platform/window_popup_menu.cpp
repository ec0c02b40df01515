#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <chrono>
#include <thread>

#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

namespace {

// The entry named `name` that can be chosen: an item (no separator, no submenu) that is enabled
// inside submenus that are all enabled.
bool Choosable(const std::vector<MenuEntry>& entries, const std::string& name) {
    for (const MenuEntry& entry : entries) {
        if (entry.caption.empty() || !entry.enabled) continue;
        if (!entry.children.empty()) {
            if (Choosable(entry.children, name)) return true;
        } else if (entry.name == name) {
            return true;
        }
    }
    return false;
}

void AddEntries(QMenu& menu, const std::vector<MenuEntry>& entries) {
    // Radio-like entries next to each other (separators between them included) show as one
    // group of choices.
    QActionGroup* group = nullptr;
    for (const MenuEntry& entry : entries) {
        if (entry.caption.empty()) {
            menu.addSeparator();
            continue;
        }
        const QString caption = QString::fromStdString(entry.caption);
        if (!entry.children.empty()) {
            QMenu* submenu = menu.addMenu(caption);
            submenu->menuAction()->setEnabled(entry.enabled);
            AddEntries(*submenu, entry.children);
            group = nullptr;
            continue;
        }
        QAction* action = menu.addAction(caption);
        action->setData(QString::fromStdString(entry.name));
        action->setEnabled(entry.enabled);
        action->setCheckable(entry.mark != MenuMark::None);
        action->setChecked(entry.checked);
        if (entry.mark == MenuMark::Radio) {
            if (!group) group = new QActionGroup(&menu);  // owned by the menu
            group->addAction(action);
        } else {
            group = nullptr;
        }
    }
}

// Half a second at most: a key held longer than that is the user's next press, and the
// program sees it.
constexpr int kModalReleaseRounds = 50;
constexpr int kModalReleaseWaitMs = 10;

}  // namespace

void WindowSystem::Impl::ReleaseModalInput() {
    if (!live || !latch) return;
    for (int round = 0; round < kModalReleaseRounds; ++round) {
        live->Forget();
        if (!live->KeyDown(vk::kReturn) && !live->KeyDown(vk::kEscape) && !live->LeftButtonDown() &&
            !live->RightButtonDown())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kModalReleaseWaitMs));
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Their events may have come in the meantime (or during the menu): they are forgotten too.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    latch->Clear();
    live->Forget();
}

std::optional<std::string> WindowSystem::PopupMenu(Point screen,
                                                   const std::vector<MenuEntry>& entries) {
    if (EndRequested()) return std::nullopt;
    if (impl_->Offscreen()) {
        impl_->menus.push_back({screen, entries});
        std::optional<std::string> pick =
            TakeAnswer<std::optional<std::string>>(impl_->menuAnswers, std::nullopt);
        if (!pick || !Choosable(entries, *pick)) return std::nullopt;
        return pick;
    }
    QMenu menu;
    AddEntries(menu, entries);
    QAction* chosen = menu.exec(QPoint(screen.x, screen.y));
    impl_->ReleaseModalInput();
    if (!chosen) return std::nullopt;
    return chosen->data().toString().toStdString();
}

}  // namespace nv
