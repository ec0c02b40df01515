/*
 * Lays out the main window once its client size is known. The grid is drawn straight onto the main
 * surface, the menu bar strip is fitted to the width and the status bar is rebuilt. The
 * explanation panel is then stretched over the height left between the grid top and the status
 * bar. The page height is derived from the panel, then the scroll is kept within it and the frame
 * drawn, so that order matters.
 */
#include "app/layout.h"

#include <algorithm>

#include "app/status_bar.h"
#include "app/text_page.h"
#include "resources/menu_bar_picture.h"

namespace nv {

namespace {

void DrawGrid(App& app, int width, int height) {
    Bitmap& surface = app.ws->Surface(app.windows.main);
    // Lines run every kGridStep pixels up to the edges inclusive; a width of 800 gives vertical
    // lines at 216, 224 and so on up to 800.
    for (int x = kGridLeft; x <= width; x += kGridStep) {
        surface.DrawLine(x, kGridTop, x, height, kGridColour);
    }
    for (int y = kGridTop; y <= height; y += kGridStep) {
        surface.DrawLine(kGridLeft, y, width, y, kGridColour);
    }
    app.ws->Repaint(app.windows.main);
}

// The strip spans the window; right of the picture it is plain bar colour.
void FitMenuBar(App& app, int width) {
    WindowSystem& ws = *app.ws;
    // The strip is never narrower than the picture.
    const int stripWidth = std::max(width, kMenuBarWidth);
    ws.SetClientSize(app.windows.menuBar, stripWidth, kMenuBarHeight);
    Bitmap& strip = ws.Surface(app.windows.menuBar);
    strip.FillRect({kMenuBarWidth, 0, stripWidth - kMenuBarWidth, kMenuBarHeight - 1},
                   kMenuBarBlue);
    // The bottom row takes the colour of the picture's bottom-right pixel, so its edge line runs
    // on across the plain part.
    strip.FillRect({kMenuBarWidth, kMenuBarHeight - 1, stripWidth - kMenuBarWidth, 1},
                   app.pictures.menuBar.Pixel(kMenuBarWidth - 1, kMenuBarHeight - 1));
    const Bitmap& picture = app.pictures.menuBar;
    strip.CopyFrom(picture, {0, 0, picture.Width(), picture.Height()}, 0, 0);
    ws.Repaint(app.windows.menuBar);
}

}  // namespace

void LayoutMainWindow(App& app) {
    WindowSystem& ws = *app.ws;
    const Rect client = ws.ClientRect(app.windows.main);
    DrawGrid(app, client.width, client.height);
    FitMenuBar(app, client.width);

    // The status bar is destroyed and created again so that it fits the new size.
    if (app.windows.statusBar != kNoWindow) ws.Destroy(app.windows.statusBar);
    CreateStatusBar(app);

    // The panel is kept at least 1 pixel high.
    const int panelHeight = std::max(1, client.height - kGridTop - kStatusBarHeight);
    ws.SetClientSize(app.windows.panel, kTitleBandWidth, panelHeight);
    const Bitmap& background = app.pictures.panelBackground;
    ws.Surface(app.windows.panel)
        .StretchFrom(background, {0, 0, background.Width(), background.Height()},
                     {0, 0, kTitleBandWidth, panelHeight});
    // The page ends 22 pixels above the panel's bottom, and never goes below 0;
    // KeepScrollWithinPage needs this new height, so it runs after.
    app.page.pageHeight = std::max(0, panelHeight - app.page.pageTop - 22);
    KeepScrollWithinPage(app);
    DrawPanelFrame(app);
}

}  // namespace nv
