#include <QtGui/qguiapplication_platform.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/clipboard_probe.h"
#include "platform/qt_bitmap.h"
#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

namespace {

// The picture alone: Qt offers it in every format it can write (image/png and image/bmp among
// them) and encodes it only when a program asks for one, so the copy returns at once however
// long a PNG of the picture would take to make.
void AddImage(QMimeData& data, const Bitmap& picture) {
    data.setImageData(ImageView(picture).copy());
}

std::vector<std::string> FormatsOf(const QMimeData* data) {
    std::vector<std::string> formats;
    if (data)
        for (const QString& format : data->formats()) formats.push_back(format.toStdString());
    return formats;
}

}  // namespace

// The offscreen modes keep the clipboard in memory: tests must not touch the desktop's, and
// the offscreen platform has none to share. Like a real clipboard it holds one copy at a time:
// a text, a picture, or a text with its picture.

void WindowSystem::SetClipboardText(const std::string& text) {
    if (impl_->Offscreen()) {
        impl_->clipboardText = text;
        impl_->clipboardImage.reset();
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void WindowSystem::SetClipboardImage(const Bitmap& picture) {
    if (impl_->Offscreen()) {
        impl_->clipboardImage = picture;
        impl_->clipboardText.reset();
        return;
    }
    auto data = std::make_unique<QMimeData>();
    AddImage(*data, picture);
    QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard takes ownership
}

void WindowSystem::SetClipboardTextAndImage(const std::string& text, const Bitmap& picture) {
    if (impl_->Offscreen()) {
        impl_->clipboardText = text;
        impl_->clipboardImage = picture;
        return;
    }
    auto data = std::make_unique<QMimeData>();
    // The text is listed first, so a program that takes either gets the text.
    data->setText(QString::fromStdString(text));
    AddImage(*data, picture);
    QGuiApplication::clipboard()->setMimeData(data.release());
}

std::optional<std::string> WindowSystem::ClipboardText() const {
    if (impl_->Offscreen()) return impl_->clipboardText;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

std::optional<Bitmap> WindowSystem::ClipboardImage() const {
    if (impl_->Offscreen()) return impl_->clipboardImage;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return std::nullopt;
    if (data->hasImage()) return BitmapFromImage(qvariant_cast<QImage>(data->imageData()));
    for (const char* type : {"image/png", "image/bmp"}) {
        if (!data->hasFormat(type)) continue;
        QImage decoded;
        if (decoded.loadFromData(data->data(type))) return BitmapFromImage(decoded);
    }
    return std::nullopt;
}

ClipboardKind WindowSystem::ProbeClipboard(int maxWaitMs) const {
    if (impl_->Offscreen()) {
        if (impl_->clipboardText) return ClipboardKind::Text;
        return impl_->clipboardImage ? ClipboardKind::Image : ClipboardKind::None;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11) {
        if (!impl_->clipboardProbe)
            impl_->clipboardProbe = std::make_unique<ClipboardProbe>(x11->connection());
        if (std::optional<ClipboardProbe::Answer> answer = impl_->clipboardProbe->Ask(maxWaitMs)) {
            // Our own copy is answered from memory: asking for it would wait for ourselves.
            if (answer->ours) return FirstClipboardKind(FormatsOf(clipboard->mimeData()));
            return FirstClipboardKind(answer->formats);
        }
    }
    return FirstClipboardKind(FormatsOf(clipboard->mimeData()));
}

}  // namespace nv
