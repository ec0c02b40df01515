#pragma once
// Inside the platform layer only. SIGTERM, SIGHUP (the desktop logging out) and SIGINT (Ctrl+C)
// ask the program to end. The handler only notes the request and writes a byte into a pipe; the
// pipe's other end wakes the event pump, which closes a dialog or popup menu that is waiting for
// the user. The program sees WindowSystem::EndRequested() and ends through its own exit clean-up.
#include <signal.h>

#include <array>
#include <memory>

class QSocketNotifier;

namespace nv {

class EndSignals {
  public:
    EndSignals();   // installs the handlers
    ~EndSignals();  // puts the earlier handling back
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

  private:
    void Arrived();

    // Ctrl+C in the terminal the program was started from ends it the same way: the scratch
    // files must not stay behind because of where the program was started.
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

    int pipe_[2] = {-1, -1};
    std::array<struct sigaction, kSignals.size()> before_{};  // as they were
    std::array<bool, kSignals.size()> installed_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

// True once one of those signals came while EndSignals was installed.
bool EndSignalArrived();

}  // namespace nv
