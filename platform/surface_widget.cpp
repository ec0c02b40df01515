#include "platform/surface_widget.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt_bitmap.h"

namespace nv {

SurfaceWidget::SurfaceWidget(WindowEntry& entry, WindowEvents& events, QWidget* parent,
                             Qt::WindowFlags flags)
    : QWidget(parent, flags), entry_(entry), events_(events) {
    // The surface covers every pixel, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pointer moves over our windows wake the program's event pump at once, so its idle wait
    // can be long without the hover feedback lagging.
    setMouseTracking(true);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Bitmap& surface = entry_.surface;
    QRect shown = event->rect().intersected(QRect(0, 0, surface.Width(), surface.Height()));
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), ImageView(surface), shown);
    // Between a size change and its resize event the widget can be larger than the surface.
    QRegion rest = QRegion(event->rect()) - QRegion(shown);
    QColor back = ToQColor(entry_.back);
    for (const QRect& r : rest) painter.fillRect(r, back);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Size now{width(), height()};
    if (entry_.surface.Dimensions() == now) return;
    ResizeSurface(entry_.surface, now, entry_.back);
    events_.Resized(entry_);
}

void SurfaceWidget::closeEvent(QCloseEvent* event) {
    if (!entry_.closeCode) {
        QWidget::closeEvent(event);
        return;
    }
    // The program decides itself whether a window goes: the request only raises its code.
    event->ignore();
    events_.CloseRequested(entry_);
}

void SurfaceWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) events_.StateChanged(entry_);
}

void SurfaceWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (entry_.dropCode && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void SurfaceWidget::dropEvent(QDropEvent* event) {
    if (!entry_.dropCode) return;
    // Only files on this machine can be opened; links to elsewhere are not a file drop.
    const QList<QUrl> urls = event->mimeData()->urls();
    auto local =
        std::find_if(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); });
    if (local == urls.end()) return;
    event->acceptProposedAction();
    events_.FileDropped(entry_, local->toLocalFile().toStdString());
}

void SurfaceWidget::wheelEvent(QWheelEvent* event) {
    // Kept for the program to poll, like the buttons.
    entry_.wheelDelta += event->angleDelta().y();
    event->accept();
}

void ResizeSurface(Bitmap& surface, Size size, Colour back) {
    Bitmap resized(size.width, size.height, back);
    resized.CopyFrom(surface, {0, 0, surface.Width(), surface.Height()}, 0, 0);
    surface = std::move(resized);
}

}  // namespace nv
