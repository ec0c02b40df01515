#include "app/apply_value_box.h"

#include "app/status_bar.h"
#include "compose/move_symbol.h"
#include "compose/rotate_symbol.h"
#include "palettes/symbol_flag_commands.h"
#include "platform/leading_number.h"

namespace nv {

namespace {

// Farther than any window can be: the check comes before the int conversion.
constexpr int kFarthestPosition = 1 << 20;

std::string_view HintOf(ValuePage which) {
    switch (which) {
        case ValuePage::Rotation:
            return kRotationHint;
        case ValuePage::LineWidth:
            return kLineWidthHint;
        case ValuePage::Position:
            return kPositionHint;
    }
    return {};
}

// An empty box, a text that is no number and 0 turn nothing and say nothing.
void ApplyRotation(App& app, int symbol, std::string_view typed) {
    if (const std::optional<double> degrees = ReadLeadingNumber(typed))
        RotateSymbol(app.symbols, symbol, *degrees);
}

void ApplyLineWidth(App& app, int symbol, std::string_view typed) {
    const std::optional<int> width = ReadLeadingInt(typed, kSmallestLineWidth, kLargestLineWidth);
    if (!width) {
        app.ws->Beep();
        return;
    }
    SetGivenLineWidth(app.symbols, symbol, *width);
}

// "x,y" in work-area coordinates; nullopt unless both numbers are there.
std::optional<Point> ReadPosition(std::string_view typed) {
    const size_t comma = typed.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> x =
        ReadLeadingInt(typed.substr(0, comma), -kFarthestPosition, kFarthestPosition);
    const std::optional<int> y =
        ReadLeadingInt(typed.substr(comma + 1), -kFarthestPosition, kFarthestPosition);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

// The window's top-left goes to `at` of the work area; at least kMinVisible pixels of the work
// area must stay right of and below it, as a drag leaves them.
void ApplyPosition(App& app, int symbol, std::string_view typed) {
    WindowSystem& ws = *app.ws;
    const Rect client = ws.ClientRect(app.windows.main);
    const int workWidth = client.width;
    const int workHeight = client.height - kStatusBarHeight;
    const std::optional<Point> at = ReadPosition(typed);
    if (!at || at->x < 0 || at->y < 0 || workWidth - (at->x + kWorkAreaLeft) < kMinVisible ||
        workHeight - (at->y + kWorkAreaTop) < kMinVisible) {
        ws.Beep();
        return;
    }
    ws.Move(app.symbols.Slot(symbol).window, at->x + kWorkAreaLeft, at->y + kWorkAreaTop);
    StoreWindowPlacement(app.symbols, symbol);
    SetStatusTexts(app, SymbolStatusTexts(app.symbols, symbol));
}

}  // namespace

std::optional<ValuePage> ShownValuePage(const App& app) {
    switch (app.page.pageKind) {
        case page::kRotation:
            return ValuePage::Rotation;
        case page::kLineWidth:
            return ValuePage::LineWidth;
        case page::kPosition:
            return ValuePage::Position;
        default:
            return std::nullopt;
    }
}

void ApplyValueBox(App& app) {
    if (SymbolWindowCount(app.symbols) == 0) return;
    const std::optional<ValuePage> which = ShownValuePage(app);
    if (!which) return;
    const int symbol = app.valuePages.symbols[size_t(*which)];
    if (symbol == 0) {
        app.ws->Beep();
        app.ws->MessageBox(app.windows.main, std::string(kValueHintTitle),
                           std::string(HintOf(*which)));
        return;
    }
    if (!app.symbols.IsLive(symbol)) return;
    const std::string typed = app.ws->Text(app.windows.edit2);
    switch (*which) {
        case ValuePage::Rotation:
            ApplyRotation(app, symbol, typed);
            break;
        case ValuePage::LineWidth:
            ApplyLineWidth(app, symbol, typed);
            break;
        case ValuePage::Position:
            ApplyPosition(app, symbol, typed);
            break;
    }
}

}  // namespace nv
