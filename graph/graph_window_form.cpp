// The layout of the graph information window: controls on the left, the help area on the right.
#include <algorithm>
#include <string>

#include "graph/graph_help.h"
#include "graph/graph_window_fields.h"
#include "platform/text.h"
#include "resources/menu_bar_picture.h"

namespace nv::graph {
namespace {

constexpr int kClientHeight = 520;
constexpr int kFormPoints = 13;
constexpr int kFormulaPoints = 14;
constexpr std::string_view kFormFace = "ＭＳ ゴシック";

// The bound rows: x, y, t, θ, r, each "lower ≦ v ≦ upper".
constexpr int kFirstRowY = 78;
constexpr int kRowStep = 34;
constexpr int kLowerX = 36;
constexpr int kUpperX = 236;
constexpr int kBoundWidth = 112;
constexpr int kFieldHeight = 26;

constexpr int kHelpLeft = kGraphNarrowWidth + 2;
constexpr int kTabWidth = 50;
constexpr int kTabHeight = 24;
constexpr int kHelpTop = 8 + kTabHeight;
constexpr int kHelpWidth = 4 * kTabWidth;
constexpr int kHelpHeight = kClientHeight - kHelpTop - 44;

constexpr Colour kLabelInk = Rgb(0, 0, 0);
constexpr Colour kHeadingInk = Rgb(0, 64, 128);

FontSpec FormFont(bool heading = false) {
    FontSpec font;
    font.face = std::string(kFormFace);
    font.cellHeight = CellHeightForPoints(kFormPoints);
    font.weight = heading ? 700 : 400;
    return font;
}

FontSpec LetterFont(bool greek) {
    FontSpec font;
    font.face = "Times New Roman";
    font.cellHeight = CellHeightForPoints(kFormPoints) + 3;
    font.italic = !greek;
    font.weight = greek ? 700 : 400;
    return font;
}

struct LabelPainter {
    Bitmap& surface;

    // Draws `text` at (x, y) and answers the x behind it.
    int Text(int x, int y, std::string_view text, const FontSpec& font, Colour ink) {
        DrawText(surface, x, y, font, text, ink, kGraphBackColour, false);
        return x + MeasureText(font, text).width;
    }

    // "≦ v ≦" between the two bound fields of a row, the letter centred in the gap.
    void BoundRow(int y, std::string_view letter, bool greek) {
        const FontSpec plain = FormFont();
        const FontSpec letterFont = LetterFont(greek);
        const int gapLeft = kLowerX + kBoundWidth, gapRight = kUpperX;
        const int sign = MeasureText(plain, "≦").width;
        const int textY = y + (kFieldHeight - plain.cellHeight) / 2;
        Text(gapLeft + 6, textY, "≦", plain, kLabelInk);
        Text(gapRight - 6 - sign, textY, "≦", plain, kLabelInk);
        const int letterWidth = MeasureText(letterFont, letter).width;
        Text((gapLeft + gapRight - letterWidth) / 2, textY - 3, letter, letterFont, kLabelInk);
    }
};

void PaintLabels(Bitmap& surface) {
    LabelPainter paint{surface};
    const FontSpec plain = FormFont();
    const FontSpec heading = FormFont(true);
    paint.Text(12, 15, "数　式", heading, kHeadingInk);
    paint.Text(12, 52, "変数の上限／下限", heading, kHeadingInk);
    constexpr std::string_view kLetters[] = {"x", "y", "t", "θ", "r"};
    for (int row = 0; row < 5; ++row)
        paint.BoundRow(kFirstRowY + row * kRowStep, kLetters[row], row == 3);

    // "オプション（x 軸、y 軸）": the options concern both axes.
    const int y = kFirstRowY + 5 * kRowStep + 8;
    int x = paint.Text(12, y, "オプション", heading, kHeadingInk);
    x = paint.Text(x + 8, y, "（", plain, kLabelInk);
    x = paint.Text(x, y - 3, "x", LetterFont(false), kLabelInk);
    x = paint.Text(x + 2, y, "軸、", plain, kLabelInk);
    x = paint.Text(x, y - 3, "y", LetterFont(false), kLabelInk);
    x = paint.Text(x + 2, y, "軸", plain, kLabelInk);
    paint.Text(x, y, "）", plain, kLabelInk);

    // The frame of the help area's page.
    surface.FillRect({kHelpLeft - 2, kHelpTop - 1, kHelpWidth + 4, kHelpHeight + 3},
                     Rgb(150, 170, 170));
}

// Towards the right of the screen, and below the main window's menu bar. A window manager puts
// its title bar above the client area: the frame's top, not only the client's, must stay below
// the menu bar, or the title bar covers the bar's right items and the next click on グラフ
// lands on it.
Rect GraphWindowPlace(const WindowSystem& ws, WindowId main, int width) {
    const Size screen = ws.ScreenSize();
    int top = std::max(0, std::min(screen.height - kClientHeight - 40, 120));
    if (main != kNoWindow && ws.Exists(main)) {
        const FrameMetrics frame = ws.Metrics();
        const int menuBarBottom = ws.ClientRect(main).y + kMenuBarHeight;
        top = std::max(top, menuBarBottom + frame.captionHeight + frame.frameHeight);
    }
    return {std::max(0, std::min(screen.width - kGraphWideWidth - 8, 560)), top, width,
            kClientHeight};
}

}  // namespace

void CreateGraphForm(GraphState& state, WindowSystem& ws, WindowId main) {
    GraphForm& form = state.form;
    const int width = state.graphShown ? kGraphWideWidth : kGraphNarrowWidth;
    const Rect place = GraphWindowPlace(ws, main, width);
    form.window = ws.CreateTopLevel(std::string(kGraphTitlePrefix), place, kGraphBackColour, true);
    ws.SetCloseCode(form.window, graph_event::kClose);

    form.formula = ws.CreateComboBox(form.window, {76, 10, 314, 30}, 0, true);
    ws.SetControlFont(form.formula, std::string(kFormFace), kFormulaPoints);
    ws.SetReturnCode(form.formula, graph_event::kExecute);  // Return in 数式 acts as 実　行
    for (size_t i = 0; i < form.bounds.size(); ++i) {
        const int row = int(i / 2);
        const Rect rect{i % 2 == 0 ? kLowerX : kUpperX, kFirstRowY + row * kRowStep, kBoundWidth,
                        kFieldHeight};
        form.bounds[i] = ws.CreateEdit(form.window, rect, graph_event::kFirstBoundEdit + int(i));
    }
    const int optionsY = kFirstRowY + 5 * kRowStep + 36;
    form.options[0] =
        ws.CreateCheckBox(form.window, {30, optionsY, 150, 24}, "軸を描く", graph_event::kAxes);
    form.options[1] = ws.CreateCheckBox(form.window, {190, optionsY, 200, 24}, "軸に目盛りを付ける",
                                        graph_event::kTicks);
    form.options[2] =
        ws.CreateCheckBox(form.window, {30, optionsY + 30, 360, 24},
                          "一つのウィンドウに複数のグラフを描く", graph_event::kMultiple);
    const int buttonsY = optionsY + 76;
    form.execute =
        ws.CreateButton(form.window, {40, buttonsY, 130, 34}, "実　行", graph_event::kExecute);
    form.helpToggle =
        ws.CreateButton(form.window, {226, buttonsY, 130, 34},
                        std::string(state.graphShown ? kHideHelpCaption : kShowHelpCaption),
                        graph_event::kToggleHelp);
    form.nextPage = ws.CreateButton(
        form.window, {kHelpLeft + kHelpWidth - 90, kHelpTop + kHelpHeight + 8, 90, 30}, "NEXT",
        graph_event::kNextPage);
    const std::string face(kFormFace);
    for (WindowId control : {form.execute, form.helpToggle, form.nextPage})
        ws.SetControlFont(control, face, kFormPoints);
    for (WindowId control : form.bounds) ws.SetControlFont(control, face, kFormPoints);
    for (WindowId control : form.options) ws.SetControlFont(control, face, kFormPoints);

    form.helpArea =
        ws.CreateChild(form.window, {kHelpLeft, kHelpTop, kHelpWidth, kHelpHeight}, 0xFFFFFF);
    for (size_t i = 0; i < form.helpTabs.size(); ++i) {
        form.helpTabs[i] = ws.CreateChild(
            form.window, {kHelpLeft + int(i) * kTabWidth, 8, kTabWidth, kTabHeight}, 0xFFFFFF);
    }

    PaintLabels(ws.Surface(form.window));
    ws.Repaint(form.window);
    for (WindowId control : form.bounds) ws.Show(control);
    for (WindowId control : form.options) ws.Show(control);
    for (WindowId control :
         {form.formula, form.execute, form.helpToggle, form.nextPage, form.helpArea})
        ws.Show(control);
    for (WindowId tab : form.helpTabs) ws.Show(tab);
}

}  // namespace nv::graph
