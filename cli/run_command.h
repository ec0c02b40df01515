#pragma once
// The program started with a command works in batch: it makes pictures and reads side files
// without opening a window or needing a display.

namespace nv {

// Runs the command named by argv[1] ("text", "plot", "eval", "info", "--help") and answers the
// process's exit code: 0 done, 1 the work failed, 2 the command line was not understood.
int RunBatchCommand(int argc, char** argv);

}  // namespace nv
