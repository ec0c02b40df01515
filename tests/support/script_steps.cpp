/*
 * Builds ScriptStep values and Script vectors of them. Step makes a bare step of one kind; every
 * other builder starts from Step or On and sets only the fields its kind uses: point, key, window
 * or text. The gesture builders return fixed sequences of steps. Append copies a step or a
 * sequence onto a script's end, which is what Steps(...) folds over in order.
 */
#include "tests/support/script_steps.h"

#include <utility>

namespace nv::test {

ScriptStep Step(ScriptStep::Kind kind) {
    ScriptStep step;
    step.kind = kind;
    return step;
}

ScriptStep MoveTo(Point screen) {
    ScriptStep step = Step(ScriptStep::Kind::MoveTo);
    step.point = screen;
    return step;
}

ScriptStep Key(ScriptStep::Kind kind, int virtualKey) {
    ScriptStep step = Step(kind);
    step.key = virtualKey;
    return step;
}

ScriptStep On(ScriptStep::Kind kind, WindowId window, std::string text) {
    ScriptStep step = Step(kind);
    step.window = window;
    step.text = std::move(text);
    return step;
}

ScriptStep Type(WindowId control, std::string text) {
    return On(ScriptStep::Kind::SetText, control, std::move(text));
}

// The text is left empty through On's default argument.
ScriptStep Press(WindowId control) { return On(ScriptStep::Kind::Press, control); }

ScriptStep Resize(WindowId window, int width, int height) {
    ScriptStep step = On(ScriptStep::Kind::Resize, window);
    // Resize reuses the point field to carry the width and the height.
    step.point = {width, height};
    return step;
}

Script Click(Point screen) {
    // Three steps, with both button changes at the point the cursor moved to.
    return {MoveTo(screen), Step(ScriptStep::Kind::LeftDown), Step(ScriptStep::Kind::LeftUp)};
}

Script KeyTap(int virtualKey) {
    return {Key(ScriptStep::Kind::KeyDown, virtualKey), Key(ScriptStep::Kind::KeyUp, virtualKey)};
}

Script LeftDrag(Point from, const std::vector<Point>& through) {
    // With an empty through, the button is released where it went down.
    Script script = {MoveTo(from), Step(ScriptStep::Kind::LeftDown)};
    for (Point p : through) script.push_back(MoveTo(p));
    script.push_back(Step(ScriptStep::Kind::LeftUp));
    return script;
}

Script RightDrag(Point from, Point to) {
    // Unlike LeftDrag, only one move comes between the right button going down and coming up.
    return {MoveTo(from), Step(ScriptStep::Kind::RightDown), MoveTo(to),
            Step(ScriptStep::Kind::RightUp)};
}

void Append(Script& script, const ScriptStep& step) { script.push_back(step); }

void Append(Script& script, const Script& steps) {
    script.insert(script.end(), steps.begin(), steps.end());
}

}  // namespace nv::test
