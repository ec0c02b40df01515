#pragma once
#include <QWidget>

#include "platform/window_entry.h"

namespace nv {

// A window or frameless child that shows its entry's retained surface. It does no work of its
// own: size changes keep the surface in step, everything else is reported to the table.
class SurfaceWidget final : public QWidget {
  public:
    SurfaceWidget(WindowEntry& entry, WindowEvents& events, QWidget* parent, Qt::WindowFlags flags);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    WindowEntry& entry_;
    WindowEvents& events_;
};

// Gives `surface` the size `size`, keeping what it shows and clearing new area to `back`.
void ResizeSurface(Bitmap& surface, Size size, Colour back);

}  // namespace nv
