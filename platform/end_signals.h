#pragma once
// Inside the platform layer only. SIGTERM and SIGHUP (the desktop logging out) ask the program
// to end. The handler only notes the request and writes a byte into a pipe; the pipe's other
// end wakes the event pump, which closes a dialog or popup menu that is waiting for the user.
// The program sees WindowSystem::EndRequested() and ends through its own exit clean-up.
#include <memory>

class QSocketNotifier;

namespace nv {

class EndSignals {
  public:
    EndSignals();   // installs the handlers
    ~EndSignals();  // puts the default handling back
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

  private:
    void Arrived();

    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

// True once SIGTERM or SIGHUP came while EndSignals was installed.
bool EndSignalArrived();

}  // namespace nv
