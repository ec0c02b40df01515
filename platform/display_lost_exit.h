#pragma once
// Inside the platform layer only. Qt's X plug-in ends the process with exit(1) from inside an
// event pump when the X server goes away; nothing of ours returns from that pump. While armed,
// that exit runs the clean-up registered here and ends the process at once, before static
// destruction can reach the window system under windows that still exist.
#include <functional>

namespace nv {

// From the start of a Live runtime to its end.
void ArmDisplayLostExit();
void DisarmDisplayLostExit();

// `cleanUp` must outlive its registration: its owner forgets it before it goes.
void SetDisplayLostCleanUp(const std::function<void()>* cleanUp);
void ForgetDisplayLostCleanUp(const std::function<void()>* cleanUp);  // when it is the one set

}  // namespace nv
