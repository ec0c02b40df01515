/*
 * Creates the window system, then a symbol registry pointing at it.
 */
#include "app/app.h"

namespace nv {

App::App(Mode mode)
    : ws(std::make_unique<WindowSystem>(mode)), symbols(SymbolHost{.ws = ws.get()}) {}

}  // namespace nv
