#include "cli/batch_desk.h"

namespace nv {

namespace {

// Where the desktop's main window would stand; only the symbol windows' offsets in it matter.
constexpr Rect kMainClientRect = {0, 0, 1024, 720};

SymbolHost HeadlessHost(WindowSystem& ws) {
    SymbolHost host;
    host.ws = &ws;
    host.mainWindow = ws.CreateTopLevel("notavista", kMainClientRect, 0xFFFFFF);
    return host;
}

}  // namespace

BatchDesk::BatchDesk() : registry(HeadlessHost(ws)) {}

std::optional<int> MakerFailure(const BatchIo& io, const BatchDesk& desk,
                                const std::optional<int>& index, std::string_view nothingMade) {
    if (index) return std::nullopt;
    if (!desk.ws.Messages().empty()) return kExitFailed;
    return io.Failure(nothingMade);
}

}  // namespace nv
