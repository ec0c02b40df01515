#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

#include "platform/text_runtime.h"
#include "platform/window_system.h"

namespace nv {

namespace {
std::unique_ptr<QApplication> gApplication;
std::unique_ptr<QTranslator> gQtTexts;
Mode gMode = Mode::Scripted;
bool gDisplayAvailable = false;

// Qt aborts the process when its X platform cannot connect; asking the server first lets the
// program say so in one line instead. The asking connection stays open until Qt has its own:
// a bare X server resets when its last client leaves, and Qt would knock during the reset.
struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

XcbConnection ProbeXDisplay() {
    XcbConnection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) connection.reset();
    return connection;
}
// Qt's own texts (the file, colour and font dialogs, a box's standard buttons) in Japanese,
// as every other text of the program is. Debian ships them in qt6-translations-l10n; without
// that package they stay English.
void InstallJapaneseQtTexts() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    gQtTexts = std::move(translator);
}
}  // namespace

PlatformRuntime::PlatformRuntime(Mode mode, int& argc, char** argv) {
    gMode = mode;
    if (mode == Mode::Scripted) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The program polls the pointer and the key map globally, which needs X11.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    XcbConnection probe;
    if (mode == Mode::Live && qgetenv("QT_QPA_PLATFORM") == "xcb") {
        probe = ProbeXDisplay();
        if (!probe) {
            gDisplayAvailable = false;
            return;
        }
    }
    gApplication = std::make_unique<QApplication>(argc, argv);
    // A steady caret: a blinking one would wake the idle program twice a second to repaint.
    QApplication::setCursorFlashTime(0);
    InstallFontSubstitutions();
    InstallJapaneseQtTexts();
    gDisplayAvailable = true;
}

PlatformRuntime::~PlatformRuntime() {
    ReleaseTextResources();
    gQtTexts.reset();
    gApplication.reset();
}

Mode PlatformRuntime::CurrentMode() { return gMode; }

bool PlatformRuntime::DisplayAvailable() { return gDisplayAvailable; }

}  // namespace nv
