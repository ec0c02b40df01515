#pragma once
// A scripted window system, a registry and a fresh folder for one library test, with the four
// kinds of symbol a library holds: text, image, composite and rotated.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "library/library_files.h"
#include "platform/window_system.h"
#include "symbols/symbol_registry.h"
#include "tests/support/test_folder.h"

namespace nv::test {

struct SymbolToRegister {
    SymbolRecord record;
    Bitmap bitmap;
};

class LibraryFixture : public ::testing::Test {
  protected:
    LibraryFixture();

    // Symbol `n` of a repeating run of text, image, composite and rotated symbols, each a
    // little different from the last.
    SymbolToRegister Sample(int n);
    LibraryFiles Files(int library = 0) const {
        return LibraryFilesIn(folder.Path() + "/", library);
    }
    // Every file of the folder by name, bytes and all (the lock file left out).
    std::map<std::string, std::vector<uint8_t>> Snapshot() const;

    WindowSystem ws;
    SymbolRegistry registry;
    TestFolder folder;
};

}  // namespace nv::test
