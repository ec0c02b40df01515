#include "platform/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>

namespace nv {

namespace {

volatile std::sig_atomic_t gEndSignal = 0;
volatile int gWakeFd = -1;

// Only what is safe in a signal handler: a flag and one write.
void OnEndSignal(int) {
    const int saved = errno;
    gEndSignal = 1;
    if (gWakeFd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(gWakeFd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

// A signal ignored when the program started stays ignored: nohup ignores SIGHUP, and a shell
// ignores SIGINT for the programs it starts in the background.
EndSignals::EndSignals() {
    if (::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) == 0) {
        notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Arrived(); });
        gWakeFd = pipe_[1];
    }
    // Without the pipe the flag alone still ends the program, at the next pass.
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        installed_[i] = ::sigaction(kSignals[i], nullptr, &before_[i]) == 0 &&
                        before_[i].sa_handler != SIG_IGN &&
                        ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

EndSignals::~EndSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (installed_[i]) ::sigaction(kSignals[i], &before_[i], nullptr);
    gWakeFd = -1;
    notifier_.reset();
    for (int fd : pipe_)
        if (fd >= 0) ::close(fd);
}

void EndSignals::Arrived() {
    char bytes[64];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    // A box or menu waiting for the user would hold the program from its clean-up; closing it
    // answers it as cancelled (a Yes/No box as No).
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

bool EndSignalArrived() { return gEndSignal != 0; }

}  // namespace nv
