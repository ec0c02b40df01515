#pragma once
// The commands of the symbol window's popup menu, by item name: one table, one entry per item
// the menu can answer. An item whose command has not been built yet has no action: choosing it
// prepares the command picture and does nothing more.
#include <span>
#include <string_view>

#include "app/app.h"

namespace nv {

using SymbolCommandAction = void (*)(App& app, int symbol);

struct SymbolCommand {
    std::string_view item;       // "sel0010"
    SymbolCommandAction action;  // null while the command is not built
};

std::span<const SymbolCommand> SymbolCommands();

// Runs the command of `item` for `symbol`; an unknown item does nothing.
void RunSymbolCommand(App& app, std::string_view item, int symbol);

}  // namespace nv
