/*
 * Prints a bitmap. In an offscreen run only a scripted run records the job, which PrintJobs hands
 * back, instead of printing; otherwise a print dialog picks the printer and the picture is drawn
 * at its screen size, shrunk only to fit the page.
 */
#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/qt_bitmap.h"
#include "platform/window_system.h"
#include "platform/window_system_impl.h"

namespace nv {

namespace {

// Assumed screen density, so printed size matches the size on screen.
constexpr double kScreenDotsPerInch = 96.0;

}  // namespace

bool WindowSystem::PrintPicture(const Bitmap& picture, const std::string& documentName) {
    if (EndRequested() || picture.Empty()) return false;
    if (impl_->Offscreen()) {
        // A headless run records nothing and reports failure.
        if (impl_->mode != Mode::Scripted) return false;
        impl_->printJobs.push_back({documentName, picture});
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(documentName));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(documentName));
    if (dialog.exec() != QDialog::Accepted) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The picture keeps its size on the screen; only a picture wider or taller than the page is
    // made smaller, keeping its shape.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Printer dots per screen pixel; a 600 dpi printer gives 6.25.
    const double perPixel = printer.resolution() / kScreenDotsPerInch;
    // Example: 1000 pixels wide becomes 6250 dots; on a 4800-dot page fit is 0.768. The cap of 1.0
    // keeps small pictures from being enlarged.
    const double fit = std::min({1.0, page.width() / (picture.Width() * perPixel),
                                 page.height() / (picture.Height() * perPixel)});
    const QRectF target(0, 0, picture.Width() * perPixel * fit, picture.Height() * perPixel * fit);
    painter.drawImage(target, ImageView(picture));
    return painter.end();
}

const std::vector<PrintJob>& WindowSystem::PrintJobs() const { return impl_->printJobs; }

}  // namespace nv
