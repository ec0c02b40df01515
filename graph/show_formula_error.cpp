/*
 * Raises or restores the owner window, beeps, then shows a message box with the text for the
 * formula error code and offending character.
 */
#include "graph/show_formula_error.h"

#include "graph/formula.h"

namespace nv::graph {

void ShowFormulaError(WindowSystem& windows, WindowId owner, int code,
                      std::string_view offendingChar) {
    if (windows.IsMinimised(owner))
        windows.Restore(owner);
    else
        windows.Activate(owner);
    windows.Beep();
    windows.MessageBox(owner, "数式の誤り", FormulaErrorMessage(code, offendingChar),
                       MessageButtons::Ok, MessageIcon::None);
}

}  // namespace nv::graph
