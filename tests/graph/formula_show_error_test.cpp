// The formula error box: owner brought forward, a beep, the program's title and text.
#include <gtest/gtest.h>

#include "graph/show_formula_error.h"

namespace nv::graph {
namespace {

// Each call restores a minimised owner, beeps once and adds one OK box titled "数式の誤り" with the
// text FormulaErrorMessage gives.
TEST(ShowFormulaError, BeepsAndShowsTheMessageOverTheGraphWindow) {
    WindowSystem windows(Mode::Scripted);
    WindowId graphWindow = windows.CreateTopLevel("グラフ", Rect{100, 100, 300, 200}, 0xFFFFFF);
    windows.Show(graphWindow);
    windows.Minimise(graphWindow);

    ShowFormulaError(windows, graphWindow, -1, "=");

    EXPECT_FALSE(windows.IsMinimised(graphWindow));
    EXPECT_EQ(windows.BeepCount(), 1);
    ASSERT_EQ(windows.Messages().size(), 1u);
    EXPECT_EQ(windows.Messages()[0].title, "数式の誤り");
    EXPECT_EQ(windows.Messages()[0].text, "使用出来ない文字  =  が含まれています。");
    EXPECT_EQ(windows.Messages()[0].buttons, MessageButtons::Ok);

    // With no offending character, code 25 shows just "log".
    ShowFormulaError(windows, graphWindow, 25);
    EXPECT_EQ(windows.BeepCount(), 2);
    ASSERT_EQ(windows.Messages().size(), 2u);
    EXPECT_EQ(windows.Messages()[1].text, "log");
}

}  // namespace
}  // namespace nv::graph
