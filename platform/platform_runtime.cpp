#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "platform/display_lost_exit.h"
#include "platform/end_signals.h"
#include "platform/runtime_mode.h"
#include "platform/text_runtime.h"
#include "platform/window_system.h"

namespace nv {

namespace {
Mode gMode = Mode::Scripted;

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
std::unique_ptr<QTranslator> InstallJapaneseQtTexts() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
}  // namespace

struct PlatformRuntime::Impl {
    std::unique_ptr<QApplication> application;
    std::unique_ptr<QTranslator> qtTexts;
    std::unique_ptr<EndSignals> endSignals;
};

PlatformRuntime::PlatformRuntime(Mode mode, int& argc, char** argv)
    : impl_(std::make_unique<Impl>()) {
    gMode = mode;
    if (mode != Mode::Live) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The program polls the pointer and the key map globally, which needs X11.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    XcbConnection probe;
    if (mode == Mode::Live && qgetenv("QT_QPA_PLATFORM") == "xcb") {
        probe = ProbeXDisplay();
        if (!probe) return;
    }
    impl_->application = std::make_unique<QApplication>(argc, argv);
    // A steady caret: a blinking one would wake the idle program twice a second to repaint.
    QApplication::setCursorFlashTime(0);
    InstallFontSubstitutions();
    impl_->qtTexts = InstallJapaneseQtTexts();
    if (mode == Mode::Live) {
        impl_->endSignals = std::make_unique<EndSignals>();
        ArmDisplayLostExit();
    }
}

PlatformRuntime::~PlatformRuntime() {
    DisarmDisplayLostExit();
    impl_->endSignals.reset();
    ReleaseTextResources();
    impl_->qtTexts.reset();
    impl_->application.reset();
}

bool PlatformRuntime::DisplayAvailable() const { return impl_->application != nullptr; }

Mode RuntimeMode() { return gMode; }

}  // namespace nv
