// Typing into an editable combo box with real key events: what is typed is what the box holds,
// and Return raises the box's code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

#include "platform/window_system.h"

namespace nv {
namespace {

class ComboBoxTyping : public ::testing::Test {
  protected:
    void SetUp() override {
        ws.SetEventSink([this](int code) { codes.push_back(code); });
        main = ws.CreateTopLevel("typing host", {0, 0, 300, 200}, 0);
        combo = ws.CreateComboBox(main, {10, 10, 200, 24}, 13, true);
        ws.Show(main);
        ws.Show(combo);
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* box = qobject_cast<QComboBox*>(widget);
                box && box->window()->windowTitle() == "typing host")
                line = box->lineEdit();
        // The keyboard's focus, as a user's click gives it: only a focused box completes.
        if (!line) return;
        line->window()->activateWindow();
        line->setFocus();
        QCoreApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
    }
    // Key presses and releases as the keyboard sends them, to the widget with the focus (the
    // key code does not matter to a line edit, the text does).
    void Type(const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
        }
    }
    void Press(Qt::Key key, QWidget* to = nullptr) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(to ? to : QApplication::focusWidget(), &press);
    }

    WindowSystem ws{Mode::Scripted};
    WindowId main{}, combo{};
    QLineEdit* line = nullptr;
    std::vector<int> codes;
};

TEST_F(ComboBoxTyping, HoldsExactlyWhatWasTypedNotAListedTextItBegins) {
    ASSERT_NE(line, nullptr);
    ws.ComboAdd(combo, "y=x^2");
    ws.SetText(combo, "");
    Type("y=x");
    EXPECT_EQ(ws.Text(combo), "y=x");
    Press(Qt::Key_Return);
    EXPECT_EQ(ws.Text(combo), "y=x");
    EXPECT_EQ(ws.ComboCount(combo), 1);  // Return adds nothing to the list
}

TEST_F(ComboBoxTyping, ReturnRaisesTheCodeSetForIt) {
    ASSERT_NE(line, nullptr);
    Press(Qt::Key_Return);
    EXPECT_TRUE(codes.empty());
    ws.SetReturnCode(combo, 50);
    ws.SetReturnCode(combo, 51);  // set again: the new code, raised once
    Type("y=x");
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter);
    // Delivered to the box itself or to its line edit: once each.
    Press(Qt::Key_Return, line->parentWidget());
    Press(Qt::Key_Return, line);
    EXPECT_EQ(codes, (std::vector<int>{51, 51, 51, 51}));
}

}  // namespace
}  // namespace nv
