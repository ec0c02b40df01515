#pragma once
// Builders of scripted input for scenario tests: single steps, and the short sequences a user's
// gesture makes (a click, a key tap, a drag). Steps(...) joins steps and sequences into one script.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace nv::test {

using Script = std::vector<ScriptStep>;

// A step of `kind` with nothing else set (button changes, Wait).
ScriptStep Step(ScriptStep::Kind kind);
// The cursor to a screen point.
ScriptStep MoveTo(Point screen);
// KeyDown or KeyUp of a virtual key.
ScriptStep Key(ScriptStep::Kind kind, int virtualKey);
// A step aimed at a window or control, with its text where the kind takes one.
ScriptStep On(ScriptStep::Kind kind, WindowId window, std::string text = {});
// The user types `text` into the control: its text changes and it raises its change event.
ScriptStep Type(WindowId control, std::string text);
// The user clicks a button or check box.
ScriptStep Press(WindowId control);
// The window's client area gets the size width x height.
ScriptStep Resize(WindowId window, int width, int height);

// The cursor to `screen`, then the left button down and up there.
Script Click(Point screen);
// A key pressed and released.
Script KeyTap(int virtualKey);
// Left button down at `from`, the cursor through each of `through`, released at the last.
Script LeftDrag(Point from, const std::vector<Point>& through);
// Right button down at `from`, up at `to`.
Script RightDrag(Point from, Point to);

// Joins steps and sequences, in order, into one script.
void Append(Script& script, const ScriptStep& step);
void Append(Script& script, const Script& steps);
template <typename... Parts>
Script Steps(const Parts&... parts) {
    Script script;
    (Append(script, parts), ...);
    return script;
}

}  // namespace nv::test
