// 名前を付けて保存 and 上書き保存 as the popup menu runs them: the files written, the name and the
// file slot the symbol takes, the text left on the clipboard, and what a refused or failed save
// leaves alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "imageio/save_symbol.h"
#include "imageio/stored_symbol.h"
#include "platform/image_codec.h"
#include "symbols/saved_file_names.h"
#include "tests/app/popup_fixture.h"
#include "tests/support/test_folder.h"

namespace nv::testing_app {
namespace {

namespace fs = std::filesystem;

class SaveScenario : public PopupScenario {
  protected:
    std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }
    // 名前を付けて保存 of `symbol`, the dialog answered with `path` (nullopt: cancelled).
    void SaveAs(int symbol, std::optional<std::string> path) {
        Ws().QueueDialogAnswer(std::move(path));
        Choose(symbol, "sel0020");
    }
    void Overwrite(int symbol) { Choose(symbol, "sel0010"); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string LastMessage() {
        if (Ws().Messages().empty()) return "(none)";
        return Ws().Messages().back().title + " / " + Ws().Messages().back().text;
    }
    SavedFileNames& Slots() { return app->symbols.savedFileNames; }

    test::TestFolder folder_;
};

TEST_F(SaveScenario, SaveAsWritesBothFilesRenamesTheSymbolAndCopiesItsPath) {
    struct Case {
        std::string name;
        bool fileNameOnly;
        std::string clipboard;   // empty: the full path
        std::string symbolName;  // empty: the name
    };
    std::string longName = "a";
    for (int i = 0; i < 22; ++i) longName += "数";
    const Case cases[] = {
        {"Picture.PNG", false, "", ""},
        {"数式①.gif", true, "数式①.gif", ""},
        // "\" is a character of a name here, no folder separator: the path goes as it is.
        {"a\\b.bmp", false, "", ""},
        {"a\\b.Dib", true, "a\\b.Dib", ""},
        // 49 bytes in CP932: cut to the 41 bytes before the double-byte character at 42.
        {longName + ".png", false, "", longName.substr(0, 1 + 20 * 3)},
    };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int x = MakeText("x", {300, 200});
        app->popup.copyFileNameOnly = c.fileNameOnly;
        const std::string path = Path(c.name);
        SaveAs(x, path);
        EXPECT_EQ(LastMessage(), "(none)");

        EXPECT_EQ(LoadImageFile(path), Shown(x));
        const std::string symbolName = c.symbolName.empty() ? c.name : c.symbolName;
        EXPECT_EQ(RecordOf(x).symbolName, symbolName);
        const std::string side = SideFilePath(path);
        const std::optional<std::vector<uint8_t>> stored = ReadWholeFile(side);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->size(), 336u);  // the record and one text element
        EXPECT_EQ(ReadStoredSymbol(*stored).symbol->symbolName, symbolName);
        EXPECT_EQ(Ws().ClipboardText(), c.clipboard.empty() ? path : c.clipboard);

        EXPECT_EQ(RecordOf(x).fileNameIndex, ++slot);
        EXPECT_EQ(FilePathInSlot(app->symbols, slot), path);
        EXPECT_EQ(app->popup.savePath, path);  // where the dialog starts next time
        Choose(x, "sel0700");
    }
}

TEST_F(SaveScenario, TheJpegIsTheWindowAtQualityNinety) {
    const int x = MakeText("xyz", {300, 200});
    SaveAs(x, Path("q.JPG"));
    EXPECT_EQ(ReadWholeFile(Path("q.JPG")), EncodeJpeg(Shown(x), 90));
}

// Refused before anything happens: no file, no slot, the clipboard and the name as they were;
// the dialog still starts from the refused answer next time.
TEST_F(SaveScenario, APathWithoutAnImageExtensionIsRefused) {
    const int x = MakeText("x", {300, 200});
    const std::string name = RecordOf(x).symbolName;
    Ws().SetClipboardText("before");
    int beeps = 0;
    for (const char* answer : {"noext", "a.tiff", "a.png.sym", "v1.2/graph"}) {
        SCOPED_TRACE(answer);
        SaveAs(x, Path(answer));
        EXPECT_EQ(Ws().BeepCount(), ++beeps);
        EXPECT_EQ(LastMessage(), "拡張子の未指定 / 拡張子を指定して下さい。");
        EXPECT_EQ(app->popup.savePath, Path(answer));
    }
    SaveAs(x, std::nullopt);
    EXPECT_EQ(app->popup.savePath, Path("v1.2/graph"));
    EXPECT_EQ(Ws().BeepCount(), beeps);
    EXPECT_EQ(Names(), std::vector<std::string>{});
    EXPECT_EQ(RecordOf(x).fileNameIndex, 0);
    EXPECT_EQ(Slots().nextSlot, 1);
    EXPECT_EQ(RecordOf(x).symbolName, name);
    EXPECT_EQ(Ws().ClipboardText(), "before");
}

TEST_F(SaveScenario, SavingTwiceTakesTwoSlotsAndOverwriteWritesTheSecondFileAgain) {
    const int x = MakeText("x", {300, 200});
    SaveAs(x, Path("a.png"));
    SaveAs(x, Path("b.png"));
    EXPECT_EQ(RecordOf(x).fileNameIndex, 2);
    EXPECT_EQ(FilePathInSlot(app->symbols, 1), Path("a.png"));
    const std::optional<std::vector<uint8_t>> first = ReadWholeFile(Path("a.png"));

    Choose(x, "sel0705");  // bold: the picture changes
    Ws().SetClipboardText("before");
    Overwrite(x);
    EXPECT_EQ(LoadImageFile(Path("b.png")), Shown(x));
    EXPECT_EQ(ReadWholeFile(Path("a.png")), first);
    EXPECT_EQ(Slots().nextSlot, 3);  // overwriting takes no slot
    EXPECT_EQ(RecordOf(x).fileNameIndex, 2);
    EXPECT_EQ(Ws().ClipboardText(), Path("b.png"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "a.sym", "b.png", "b.sym"}));
}

// A symbol opened from a TGA remembers that file; 上書き保存 cannot write that format and must
// neither delete nor write anything.
TEST_F(SaveScenario, OverwriteOfASymbolFromAnotherFormatLeavesItsFileAlone) {
    const int x = MakeText("x", {300, 200});
    std::ofstream(Path("scan.tga")) << "TGA bytes";
    RecordOf(x).fileNameIndex = uint8_t(RecordFilePath(app->symbols, Path("scan.tga")));
    const std::string name = RecordOf(x).symbolName;
    Overwrite(x);
    EXPECT_EQ(Ws().BeepCount(), 1);
    EXPECT_EQ(LastMessage(), "拡張子の未指定 / 拡張子を指定して下さい。");
    EXPECT_EQ(ReadWholeFile(Path("scan.tga")),
              (std::vector<uint8_t>{'T', 'G', 'A', ' ', 'b', 'y', 't', 'e', 's'}));
    EXPECT_EQ(Names(), std::vector<std::string>{"scan.tga"});
    EXPECT_EQ(RecordOf(x).symbolName, name);
}

// A write that fails says why, keeps what was there, and changes neither the symbol nor the
// clipboard.
TEST_F(SaveScenario, AFailedWriteSaysWhyAndKeepsEverythingAsItWas) {
    const int x = MakeText("x", {300, 200});
    SaveAs(x, Path("kept.png"));
    const std::optional<std::vector<uint8_t>> kept = ReadWholeFile(Path("kept.png"));
    fs::permissions(Path("kept.sym"), fs::perms::owner_read);
    // Root may write in any folder whatever its bits; /proc takes no new files from anyone.
    std::string locked = "/proc";
    if (::geteuid() != 0) {
        locked = Path("locked");
        fs::create_directory(locked);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }
    struct Case {
        std::string path;
        std::string text;
    };
    const Case cases[] = {
        {locked + "/x.png", "画像ファイルを書き込めませんでした。\n" + locked + "/x.png: "},
        {Path("missing/x.png"), "画像ファイルを書き込めませんでした。\n" + Path("missing/x.png") +
                                    ": フォルダーがありません。"},
        {Path("kept.gif"), "記号ファイル（.sym）を書き込めませんでした。\n" + Path("kept.sym") +
                               ": 読み取り専用のファイルです。"},
    };
    Choose(x, "sel0705");  // bold: a picture that differs from the one kept
    RecordOf(x).symbolName = "Unsaved";
    Ws().SetClipboardText("before");
    int beeps = Ws().BeepCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SaveAs(x, c.path);
        EXPECT_EQ(Ws().BeepCount(), ++beeps);
        ASSERT_FALSE(Ws().Messages().empty());
        EXPECT_EQ(Ws().Messages().back().title, "失敗");
        EXPECT_TRUE(Ws().Messages().back().text.starts_with(c.text)) << Ws().Messages().back().text;
        EXPECT_EQ(RecordOf(x).symbolName, "Unsaved");
        EXPECT_EQ(RecordOf(x).fileNameIndex, 1);
        EXPECT_EQ(Ws().ClipboardText(), "before");
    }
    // The same for 上書き保存 of the file saved before.
    Overwrite(x);
    EXPECT_EQ(Ws().BeepCount(), ++beeps);
    EXPECT_EQ(ReadWholeFile(Path("kept.png")), kept);
    EXPECT_EQ(Slots().nextSlot, 2);
    std::vector<std::string> expected = {"kept.png", "kept.sym"};
    if (locked != "/proc") expected.insert(expected.begin() + 1, "locked");
    EXPECT_EQ(Names(), expected);
    fs::permissions(Path("kept.sym"), fs::perms::owner_all);
    if (locked != "/proc") fs::permissions(locked, fs::perms::owner_all);
}

// Once 255 slots were taken, a save-as takes the lowest slot no live symbol refers to: a slot
// number beyond the byte would name another symbol's file, and 上書き保存 would overwrite it.
TEST_F(SaveScenario, PastTheLastSlotEachSymbolStillOverwritesItsOwnFile) {
    const int a = MakeText("a", {300, 200});
    const int b = MakeText("b", {400, 200});
    SaveAs(a, Path("a.png"));
    while (Slots().nextSlot <= kLastFileNameSlot)
        RecordFilePath(app->symbols, Path("gone" + std::to_string(Slots().nextSlot) + ".png"));
    SaveAs(b, Path("b.png"));
    EXPECT_EQ(RecordOf(b).fileNameIndex, 2);
    EXPECT_EQ(RecordOf(a).fileNameIndex, 1);

    fs::remove(Path("a.png"));
    fs::remove(Path("b.png"));
    Overwrite(a);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.png", "a.sym", "b.sym"}));
    Overwrite(b);
    EXPECT_EQ(LoadImageFile(Path("b.png")), Shown(b));
}

}  // namespace
}  // namespace nv::testing_app
