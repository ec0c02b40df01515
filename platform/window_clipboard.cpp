#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/qt_bitmap.h"
#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

namespace {

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

// The offscreen modes keep the clipboard in memory: tests must not touch the desktop's, and
// the offscreen platform has none to share. Like a real clipboard it holds one thing at a time.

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
    QImage image = ImageView(picture).copy();
    auto data = std::make_unique<QMimeData>();
    // Both encoded forms up front: paint programs differ in which one they ask for.
    data->setData(QStringLiteral("image/png"), Encode(image, "PNG"));
    data->setData(QStringLiteral("image/bmp"), Encode(image, "BMP"));
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard takes ownership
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

}  // namespace nv
