// `notavista plot`: the graph symbol it saves, and formula errors.
#include <gtest/gtest.h>

#include "platform/colour.h"
#include "platform/cp932.h"
#include "platform/image_codec.h"
#include "tests/cli/cli_run.h"
#include "tests/support/little_endian.h"

namespace nv::test {
namespace {

// kState0 and kState1 are the offsets of two 40-byte state blocks in the record. kElement is 243
// because the record takes 243 bytes and the element data follows it, as the size check of 243 +
// 362 below shows.
constexpr size_t kState0 = 92, kState1 = 132, kElement = 243;
// These offsets lie inside the graph element, past its 16-byte header. Ten 4-byte bounds fill +16
// to +56, the three option flags start at +56, and the formula field starts at +62.
constexpr size_t kBounds = kElement + 16, kOptions = kElement + 56, kStore = kElement + 62;

// Each test gets a fresh temporary folder, used both as the working directory and as the place for
// output.
class PlotCommand : public testing::Test {
  protected:
    TempFolder folder;
};

// The --x value is given as a separate argument and the --y value with "=", so both forms of an
// option value are covered.
TEST_F(PlotCommand, SideFileHoldsOneGraphElementWithBoundsOptionsAndFormula) {
    const CliRun run = RunNotavista({"plot", "y=sin(x)", "--x", "-5,5", "--y=-2,2", "--theta",
                                     "0,180", "--no-ticks", "-o", folder / "g.png"},
                                    folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    const std::vector<uint8_t> sym = FileBytes(folder.Path() / "g.sym");
    // An exact size of one record plus one 362-byte element means any change to the layout fails
    // here first.
    ASSERT_EQ(sym.size(), 243u + 362u);

    EXPECT_EQ(sym[0], 4);  // kind: graph
    EXPECT_EQ(I16At(sym, 1), 1);
    EXPECT_EQ(FieldAt(sym, 4, 43), "g.png");
    EXPECT_EQ(FieldAt(sym, 48, 32), ToCp932("グラフ"));
    // The base state and the current state are byte for byte equal in a freshly saved symbol.
    EXPECT_TRUE(
        std::equal(sym.begin() + kState0, sym.begin() + kState0 + 40, sym.begin() + kState1));
    // No colour options were given, so the ink is black and the ground is white.
    EXPECT_EQ(I32At(sym, kState1), 0x000000);
    EXPECT_EQ(I32At(sym, kState1 + 4), 0xFFFFFF);
    // The data size at 212 equals the single element's own size stored at kElement + 1.
    EXPECT_EQ(I32At(sym, 212), 362);

    // x range 10, y range 4: a 280-wide canvas 112 high.
    EXPECT_EQ(sym[kElement], 4);
    EXPECT_EQ(I32At(sym, kElement + 1), 362);
    EXPECT_EQ(I16At(sym, kElement + 5), 0);
    EXPECT_EQ(I16At(sym, kElement + 7), 0);
    EXPECT_EQ(I16At(sym, kElement + 9), 280);
    EXPECT_EQ(I16At(sym, kElement + 11), 112);
    EXPECT_EQ(sym[kElement + 13], 6);  // sourceKind: graph
    // The pairs given on the command line land in their slots; the two pairs not given keep
    // -10,10.
    const float bounds[] = {-5, 5, -2, 2, -10, 10, 0, 180, -10, 10};
    // Exact float equality holds because every bound here is a small integer, which a float
    // represents exactly.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(F32At(sym, kBounds + 4 * i), bounds[i]) << i;
    EXPECT_EQ(sym[kOptions], 1);      // axes
    // --no-ticks clears only the ticks flag, while the axes flag above stays 1.
    EXPECT_EQ(sym[kOptions + 1], 0);  // ticks
    EXPECT_EQ(sym[kOptions + 2], 0);  // multiple
    EXPECT_EQ(FieldAt(sym, kStore, 300), "y=sin(x)");
    // "y=sin(x)" is 8 bytes long, so from kStore + 8 to the end of the file the formula field
    // holds only zero padding.
    EXPECT_TRUE(std::all_of(sym.begin() + kStore + 8, sym.end(), [](uint8_t b) { return b == 0; }));

    const std::optional<Bitmap> picture = LoadImageFile(folder / "g.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Dimensions(), (Size{280, 112}));
    // Pixel (2, 2) shows the white ground, not the ink.
    EXPECT_EQ(picture->Pixel(2, 2), Rgb(0xFF, 0xFF, 0xFF));
}

// --no-axes alone also clears the ticks flag, though --no-ticks is never given.
TEST_F(PlotCommand, NoAxesMeansNoTicksEither) {
    const CliRun run = RunNotavista(
        {"plot", "r=7*cos(2*θ)", "--no-axes", "-o", folder / "rose.gif"}, folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<uint8_t> sym = FileBytes(folder.Path() / "rose.sym");
    EXPECT_EQ(sym.at(kOptions), 0);
    EXPECT_EQ(sym.at(kOptions + 1), 0);
    // The θ in the formula is stored in CP932, not as the UTF-8 that was typed.
    EXPECT_EQ(FieldAt(sym, kStore, 300), ToCp932("r=7*cos(2*θ)"));
    const std::optional<Bitmap> picture = LoadImageFile(folder / "rose.gif");
    ASSERT_TRUE(picture);
    // An r= formula with no ranges given makes a square 280 x 280 canvas, unlike the 280 x 112 of
    // the y= case.
    EXPECT_EQ(picture->Dimensions(), (Size{280, 280}));
}

// Samples outside a function's domain are only skipped: the plot completes.
TEST_F(PlotCommand, DomainErrorsDoNotFailThePlot) {
    // Exit 0 and an existing side file show that skipped samples do not count as failures.
    const CliRun run = RunNotavista({"plot", "y=sqr(x)", "-o", folder / "s.png"}, folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "s.sym"));
}

TEST_F(PlotCommand, FormulaErrorsPrintTheProgramsMessageAndSaveNothing) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Each message is compared whole, number and trailing newline included. The negative numbers
    // come from range checks and a stray "=", not from the parser's own errors.
    const Case cases[] = {
        {{"y=(x"}, "error 2: 右括弧が足りません。\n"},
        {{"y=x)"}, "error 1: 左括弧が足りません。\n"},
        {{""}, "error 8: 数式を指定して下さい。\n"},
        {{"y x"}, "error 6: 等号がありません\n"},
        {{"x+t=1"}, "error 7: \",\"がありません\n"},
        {{"y=x**2"}, "error 5: 数式の指定に誤りがあります\n"},
        {{"y=x+1=2"}, "error -1: 使用出来ない文字  =  が含まれています。\n"},
        {{"y=x", "--x", "5,1"}, "error -2: 上下限の指定に誤りがあります。\n"},
        {{"y=x", "--theta", "0,0"}, "error -2: 上下限の指定に誤りがあります。\n"},
        {{"y=" + std::string(300, '1')},
         "error 26: " + std::string("新しい数式はメニューバーの「グラフ」を"
                                    "押して処理して下さい。\n")},
    };
    // The 300-character case makes a 302-byte formula, longer than the 300-byte field at kStore,
    // and it ends with error 26.
    for (const Case& c : cases) {
        std::vector<std::string> args{"plot"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The case's own options come before -o, so option order does not matter to the parser.
        args.insert(args.end(), {"-o", folder / "bad.png"});
        const CliRun run = RunNotavista(args, folder.Path());
        EXPECT_EQ(run.exitCode, 1) << c.args[0];
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        // No picture and no side file exist, so the formula is checked before anything is written.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bad.png"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bad.sym"));
    }
}

}  // namespace
}  // namespace nv::test
