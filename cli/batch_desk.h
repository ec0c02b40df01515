#pragma once
// The batch makes its symbols as the desktop does, on the headless window system: a hidden
// main window whose children the symbol windows are, and the desktop's own registry. Needs the
// platform runtime in Headless mode.
#include <optional>

#include "cli/command_io.h"
#include "platform/window_system.h"
#include "symbols/symbol_registry.h"

namespace nv {

struct BatchDesk {
    BatchDesk();
    BatchDesk(const BatchDesk&) = delete;
    BatchDesk& operator=(const BatchDesk&) = delete;

    WindowSystem ws{Mode::Headless};
    SymbolRegistry registry;
};

// The exit code for a maker's answer `index`: nullopt when a symbol was made. A maker that
// gave up with a message box has said why on stderr already; otherwise `nothingMade` is said.
std::optional<int> MakerFailure(const BatchIo& io, const BatchDesk& desk,
                                const std::optional<int>& index, std::string_view nothingMade);

}  // namespace nv
