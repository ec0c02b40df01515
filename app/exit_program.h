#pragma once
#include "app/app.h"

namespace nv {

inline constexpr std::string_view kFatalTitle = ":Bug";
inline constexpr std::string_view kOutOfMemoryText = "メモリー不足の為、プログラムを終了します。";
inline constexpr std::string_view kBugText = "不正な操作を行ったのでプログラムを終了します。";

// Removes the scratch files, releases every symbol and ends the main loop. Nothing is asked.
void ExitProgram(App& app);
// The part of the exit clean-up that needs no window: also run when the display went away.
void DeleteScratchFiles(const WorkFiles& files);
// The program-wide error handler's end: says why and exits through ExitProgram.
void FatalError(App& app, bool outOfMemory);

}  // namespace nv
