// `notavista info`: reading back what `text` and `plot` saved, and refusing damaged side files.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/cli/cli_run.h"

namespace nv::test {
namespace {

class InfoCommand : public testing::Test {
  protected:
    TempFolder folder;

    // A fatal ASSERT inside this helper returns only from the helper, and the calling test goes
    // on.
    void Make(const std::vector<std::string>& args) {
        const CliRun run = RunNotavista(args, folder.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // The temporary stream is flushed and closed at the end of the statement, before any later run
    // reads the file.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

TEST_F(InfoCommand, ListsATextSymbolFromTheImageOrItsSideFile) {
    Make({"text", "x", "--font", "ＭＳ 明朝", "--bold", "-o", folder / "a.png"});
    const CliRun fromImage = RunNotavista({"info", folder / "a.png"}, folder.Path());
    // The relative "a.sym" resolves in the folder the child runs in; the side file shares the
    // image's stem.
    const CliRun fromSide = RunNotavista({"info", "a.sym"}, folder.Path());
    ASSERT_EQ(fromImage.exitCode, 0) << fromImage.err;
    EXPECT_EQ(fromSide.exitCode, 0);
    EXPECT_EQ(fromImage.out, fromSide.out);
    const std::vector<std::string> lines = Lines(fromImage.out);
    ASSERT_EQ(lines.size(), 8u) << fromImage.out;
    EXPECT_EQ(lines[0], "記号名: a.png");
    EXPECT_EQ(lines[1], "種類: 1 テキスト");
    EXPECT_EQ(lines[2], "要素数: 1");
    // Only the start of the line is compared, since the rectangle's size depends on how the font
    // renders.
    EXPECT_TRUE(lines[4].starts_with("要素 1: 種類 1 テキスト  矩形 (0, 0) ")) << lines[4];
    EXPECT_EQ(lines[5], "  文字: \"x\"  フォント: ＭＳ 明朝  サイズ: 22  太字");
}

TEST_F(InfoCommand, ListsAGraphSymbolWithItsFormula) {
    Make({"plot", "x=9*cos(t)^3,y=9*sin(t)^3", "--t", "0,6.3", "-o", folder / "astroid.bmp"});
    const CliRun run = RunNotavista({"info", "astroid.bmp"}, folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 9u) << run.out;
    EXPECT_EQ(lines[1], "種類: 4 グラフ");
    EXPECT_EQ(lines[3], "ウィンドウ: 280 x 280");
    EXPECT_EQ(lines[4], "要素 1: 種類 4 グラフ  矩形 (0, 0) 280 x 280");
    // No range was given except t, so the other ranges show the values info reports without them.
    EXPECT_EQ(lines[5], "  範囲: x -10,10  y -10,10  t 0,6.3  θ -360,360  r -10,10");
    EXPECT_EQ(lines[6], "  数式: x=9*cos(t)^3,y=9*sin(t)^3");
}

// Width and height from a BMP file's header.
std::pair<int32_t, int32_t> BmpSize(const std::vector<uint8_t>& bmp) {
    // Reads a little-endian 32-bit value; the top byte is widened to uint32_t before the shift by
    // 24 so it cannot shift into an int's sign bit. Bytes 0x10 0x00 0x00 0x00 give 16. at() throws
    // if the file is too short.
    auto at = [&bmp](size_t offset) {
        return int32_t(bmp.at(offset) | bmp.at(offset + 1) << 8 | bmp.at(offset + 2) << 16 |
                       uint32_t(bmp.at(offset + 3)) << 24);
    };
    // The BMP info header keeps the width at offset 18 and the height at 22.
    return {at(18), at(22)};
}

TEST_F(InfoCommand, ATextTurnedOnceOrMoreListsItsAngleAndTheKeptPicture) {
    Make({"text", "F", "-o", folder / "upright.bmp"});
    Make({"text", "F", "--rotate", "90", "-o", folder / "quarter.bmp"});
    // Two --rotate options add up, 90 + 45 = 135, and the --rotate=45 form is accepted too.
    Make({"text", "F", "--rotate", "90", "--rotate=45", "-o", folder / "turned.png"});
    const auto [w, h] = BmpSize(FileBytes(folder.Path() / "upright.bmp"));
    // A quarter turn swaps the picture's width and height.
    EXPECT_EQ(BmpSize(FileBytes(folder.Path() / "quarter.bmp")), std::pair(h, w));

    const CliRun turned = RunNotavista({"info", "turned.png"}, folder.Path());
    ASSERT_EQ(turned.exitCode, 0) << turned.err;
    // The size before turning is the upright picture's width x height.
    EXPECT_EQ(Lines(turned.out).back(),
              "回転: 135 度  回転前の画像: " + std::to_string(w) + " x " + std::to_string(h));
    const CliRun upright = RunNotavista({"info", "upright.bmp"}, folder.Path());
    // A text that was never turned has no rotation line.
    EXPECT_EQ(upright.out.find("回転"), std::string::npos);

    // Each bad angle is refused with exit code 2 and an error naming the option.
    for (const char* bad : {"x", "", "1e999", "nan"}) {
        const CliRun run =
            RunNotavista({"text", "F", "--rotate", bad, "-o", folder / "b.png"}, folder.Path());
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_NE(run.err.find("--rotate"), std::string::npos) << run.err;
    }
}

TEST_F(InfoCommand, DamagedOrTruncatedSideFilesGiveOneLineAndExitOne) {
    Make({"text", "x", "-o", folder / "t.png"});
    Make({"plot", "y=x", "-o", folder / "g.png"});
    const std::vector<uint8_t> text = FileBytes(folder.Path() / "t.sym");
    const std::vector<uint8_t> graph = FileBytes(folder.Path() / "g.sym");
    // Writes `value` little-endian into `size` bytes at `offset` of a copy, since the bytes are
    // taken by value; patched(text, 1, 3, 2) sets bytes 1 and 2 to 3 and 0.
    auto patched = [](std::vector<uint8_t> bytes, size_t offset, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.at(offset + size_t(i)) = uint8_t(value >> (8 * i));
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Each case cuts a saved side file short or overwrites one field with a value out of range, as
    // its name tells.
    const Case cases[] = {
        {"empty.sym", {}},
        {"record_cut.sym", {text.begin(), text.begin() + 100}},
        {"data_cut.sym", {text.begin(), text.begin() + 300}},
        {"huge_data_size.sym", patched(text, 212, 0x7FFFFFFF, 4)},
        {"negative_data_size.sym", patched(text, 212, 0xFFFFFFF0, 4)},
        {"element_past_data.sym", patched(text, 244, 5000, 4)},
        {"element_too_small.sym", patched(text, 244, 3, 4)},
        {"text_element_short.sym", patched(text, 244, 20, 4)},
        {"three_elements.sym", patched(text, 1, 3, 2)},
        {"no_elements.sym", patched(text, 1, 0, 2)},
        {"graph_element_size.sym", patched(graph, 244, 100, 4)},
    };
    for (const Case& c : cases) Write(c.name, c.bytes);
    std::vector<std::string> paths;
    for (const Case& c : cases) paths.push_back(c.name);
    // A file of random bytes and two names that do not exist must fail the same way.
    paths.push_back(std::string(NV_TEST_INPUTS) + "/random_bytes.bin");
    paths.push_back("missing.sym");
    paths.push_back("missing.png");

    for (const std::string& path : paths) {
        const CliRun run = RunNotavista({"info", path}, folder.Path());
        EXPECT_EQ(run.exitCode, 1) << path;
        // Every failure gives exactly one line on standard error and nothing on standard output.
        EXPECT_EQ(Lines(run.err).size(), 1u) << path << ": " << run.err;
        EXPECT_EQ(run.out, "") << path;
    }
}

}  // namespace
}  // namespace nv::test
