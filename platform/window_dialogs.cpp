#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <algorithm>
#include <iostream>
#include <utility>

#include "platform/file_dialog.h"
#include "platform/qt_bitmap.h"
#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

namespace {

constexpr std::pair<QMessageBox::StandardButton, const char*> kMessageButtonCaptions[] = {
    {QMessageBox::Yes, "はい"}, {QMessageBox::No, "いいえ"}, {QMessageBox::Ok, "OK"}};

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

std::optional<std::string> RunFileDialog(bool save, const std::string& title,
                                         const std::vector<std::string>& filters,
                                         const std::string& initial) {
    const std::unique_ptr<QFileDialog> dialog =
        MakeFileDialog(QApplication::activeWindow(), save, title, filters, initial);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().front().toStdString();
}

}  // namespace

int WindowSystem::MessageBox(WindowId owner, const std::string& title, const std::string& text,
                             MessageButtons buttons, MessageIcon icon) {
    bool yesNo = buttons == MessageButtons::YesNo;
    // With nobody to ask, or once the program was asked to end, nothing is agreed to.
    const int unanswered = yesNo ? kAnswerNo : kAnswerOk;
    if (impl_->Offscreen()) {
        impl_->messages.push_back({title, text, buttons});
        if (impl_->mode == Mode::Headless) {
            std::string line = title + ": " + text;
            std::replace(line.begin(), line.end(), '\n', ' ');
            std::cerr << line << std::endl;
            return unanswered;
        }
        if (EndRequested()) return unanswered;
        int answer = TakeAnswer(impl_->messageAnswers, yesNo ? kAnswerYes : kAnswerOk);
        // An answer the box does not offer cannot be given; fall back to its first button.
        if (yesNo && answer != kAnswerYes && answer != kAnswerNo) return kAnswerYes;
        if (!yesNo) return kAnswerOk;
        return answer;
    }
    if (EndRequested()) return unanswered;
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    impl_->WidgetOf(owner));
    // The program's own words on the buttons, whatever translations are installed.
    for (const auto& [button, caption] : kMessageButtonCaptions)
        if (QAbstractButton* shown = box.button(button)) shown->setText(QString::fromUtf8(caption));
    int result = box.exec();
    if (!yesNo) return kAnswerOk;
    return result == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

void WindowSystem::Beep() {
    if (impl_->Offscreen()) {
        ++impl_->beeps;
        return;
    }
    QApplication::beep();
}

std::optional<std::string> WindowSystem::Impl::AskFile(bool save, const std::string& title,
                                                       const std::vector<std::string>& filters,
                                                       const std::string& initial) {
    if (Offscreen()) return TakeAnswer<std::optional<std::string>>(dialogAnswers, std::nullopt);
    return RunFileDialog(save, title, filters, initial);
}

std::optional<std::string> WindowSystem::OpenFileDialog(const std::string& title,
                                                        const std::vector<std::string>& filters,
                                                        const std::string& initial) {
    if (EndRequested()) return std::nullopt;
    return impl_->AskFile(false, title, filters, initial);
}

std::optional<std::string> WindowSystem::SaveFileDialog(const std::string& title,
                                                        const std::vector<std::string>& filters,
                                                        const std::string& initial) {
    if (EndRequested()) return std::nullopt;
    return impl_->AskFile(true, title, filters, initial);
}

std::optional<Colour> WindowSystem::ChooseColour(Colour initial) {
    if (EndRequested()) return std::nullopt;
    if (impl_->Offscreen())
        return TakeAnswer<std::optional<Colour>>(impl_->colourAnswers, std::nullopt);
    QColor chosen = QColorDialog::getColor(ToQColor(initial), QApplication::activeWindow(),
                                           QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

std::optional<FontSpec> WindowSystem::ChooseFont(const FontSpec& initial) {
    if (EndRequested()) return std::nullopt;
    if (impl_->Offscreen())
        return TakeAnswer<std::optional<FontSpec>>(impl_->fontAnswers, std::nullopt);
    QString installed = QString::fromStdString(InstalledFamilyFor(initial.face));
    QFont start(installed);
    // The dialog speaks in em sizes, the program in cell heights: start from the largest size
    // whose cell fits, so that accepting the dialog unchanged gives the same height back.
    int pixelSize = std::max(1, initial.cellHeight);
    for (start.setPixelSize(pixelSize); pixelSize > 1; start.setPixelSize(--pixelSize)) {
        QFontMetrics metrics(start);
        if (metrics.ascent() + metrics.descent() <= initial.cellHeight) break;
    }
    start.setWeight(QFont::Weight(initial.weight));
    start.setItalic(initial.italic);
    // Without a style name the dialog picks a style of its own for the family (Italic for
    // Liberation Serif), and OK on an unchanged dialog would slant the text.
    for (const QString& style : QFontDatabase::styles(installed))
        if (QFontDatabase::italic(installed, style) == initial.italic &&
            QFontDatabase::weight(installed, style) == initial.weight) {
            start.setStyleName(style);
            break;
        }
    start.setUnderline(initial.underline);
    start.setStrikeOut(initial.strikeOut);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, start, QApplication::activeWindow(), QString(),
                                        QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    FontSpec spec = initial;
    // Keep the program's own face name when the user stayed with the face it maps to, and
    // name another installed stand-in by the face it stands for, so the records stay readable
    // where the program's faces are installed.
    QString family = QFontInfo(chosen).family();
    if (family != installed) spec.face = ProgramFaceFor(family.toStdString());
    QFontMetrics metrics(chosen);
    spec.cellHeight = metrics.ascent() + metrics.descent();
    spec.weight = int(chosen.weight());  // Qt 6 weights are the same 100..900 scale
    spec.italic = chosen.italic();
    spec.underline = chosen.underline();
    spec.strikeOut = chosen.strikeOut();
    return spec;
}

}  // namespace nv
