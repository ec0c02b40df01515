/*
 * Makes the four sample kinds through the real registry. Text symbols come from rendered inputs,
 * image symbols from a drawn picture that is cleaned and cropped, composites from two copies of an
 * image's stored form restored as one, and rotated symbols from a text symbol with its rotation
 * fields filled in. Snapshot reads every file of the test folder into a name-to-bytes map so tests
 * can compare whole folders.
 */
#include "tests/library/library_fixture.h"

#include <filesystem>

#include "imageio/restore_stored_symbol.h"
#include "imageio/stored_symbol.h"
#include "symbols/clean_and_crop.h"
#include "symbols/image_symbol.h"
#include "tests/support/two_images_side_by_side.h"

namespace nv::test {

namespace {

// Round-trips a record through its stored encoding to give the form TwoImagesSideBySide takes.
SymbolRecord Stored(const SymbolRecord& record) {
    return *ReadStoredSymbol(EncodeStoredSymbol(record)).symbol;
}

}  // namespace

// The main window and a fixed date are set on the host before any sample is made, so every sample
// is made under the same host values.
LibraryFixture::LibraryFixture() : ws(Mode::Scripted), registry(SymbolHost{.ws = &ws}) {
    registry.host.mainWindow = ws.CreateTopLevel("main", {0, 0, 800, 600}, 0xFBFDFE);
    registry.host.dateYYMMDD = "260101";
}

SymbolToRegister LibraryFixture::Sample(int n) {
    // Kinds cycle with n % 4. For example, Sample(4) is text "e" at size 20 in 0x2040C0 on
    // 0xE0FFFF, while Sample(8) has black text on white.
    const int kind = n % 4;
    const std::string text(1, char('a' + n % 26));
    if (kind == 0 || kind == 3) {
        TextRenderInputs inputs;
        inputs.text = text;
        inputs.fontSize = float(16 + n % 40);
        inputs.textColor = n % 8 == 0 ? 0x000000 : 0x2040C0;
        inputs.backColor = n % 8 == 4 ? 0xE0FFFF : 0xFFFFFF;
        const int index = *NewTextSymbol(registry, inputs);
        SymbolToRegister out{registry.Record(index), registry.Slot(index).bitmap};
        if (kind == 3) {
            // As a rotation leaves it: the base before the turn and its picture kept.
            SymbolRecord& r = out.record;
            // The rotation fields follow what a 90-degree turn leaves: states[2] holds the base
            // before the turn, and the snapshot holds the current bitmap and its size.
            r.hasImage = -1;
            r.rotationAngle = 90;
            r.states[2] = r.states[1];
            r.snapshotWidth = out.bitmap.Width();
            r.snapshotHeight = out.bitmap.Height();
            r.snapshot = out.bitmap;
        }
        return out;
    }
    // Width runs from 12 to 18 and the green block from 5 to 9 wide. Sample(5), for example, draws
    // a 5 by 5 block on a 17 by 9 picture before cropping.
    Bitmap picture(12 + n % 7, 9, 0xFFFFFF);
    picture.FillRect({2, 2, 5 + n % 5, 5}, 0x008000);
    const int image = *NewImageSymbol(registry, *CleanAndCrop(picture), kSourceImageFile);
    if (kind == 1) return {registry.Record(image), registry.Slot(image).bitmap};
    // Two copies of the image side by side, as one composite.
    const SymbolRecord stored =
        testing_support::TwoImagesSideBySide(Stored(registry.Record(image)));
    const int composite = *RestoreStoredSymbol(registry, stored);
    return {registry.Record(composite), registry.Slot(composite).bitmap};
}

std::map<std::string, std::vector<uint8_t>> LibraryFixture::Snapshot() const {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // Lock files are skipped, so snapshots compare only the library's own files and any
        // strays.
        if (name.ends_with(".lock")) continue;
        files[name] = ReadWholeFile(entry.path().string()).value_or(std::vector<uint8_t>{});
    }
    return files;
}

}  // namespace nv::test
