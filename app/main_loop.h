#pragma once
#include "app/app.h"

namespace nv {

// One pass of the main loop: pump events (waiting briefly when none come), run the action of
// the event code, watch the pointer and the Enter key. False once the program has ended.
bool RunOnePass(App& app);
// The claim on the data folder, then start-up and the main loop under the program-wide error
// handler; answers the exit code: 0 after the main window was closed or the session asked the
// program to end, 1 when the data folder could not be had or an error ended the program.
int RunProgram(App& app);

}  // namespace nv
