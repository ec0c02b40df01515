// libFuzzer target: bytes as a whole library (see tests/inputs/README.md: the index's and the
// library file's lengths, then the index, the library file and the image file), written to a
// scratch folder and read the ways the program reads a library: every entry recalled and its
// image decoded, the whole check, the sheet rebuilt. Any crash or sanitizer report is a
// finding; so is an entry read as sound from a range it does not fit.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "library/library_check.h"
#include "library/library_reading.h"
#include "platform/byte_io.h"
#include "platform/files.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/nv_library_fuzz_XXXXXX";
        Check(::mkdtemp(pattern.data()) != nullptr);
        return pattern + "/";
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nv::ByteReader in(std::span(data, size));
    const uint32_t indexSize = in.U32(), dataSize = in.U32();
    if (!in.Ok() || !in.Has(indexSize) || !in.Has(size_t(indexSize) + dataSize)) return 0;
    const auto index = in.Bytes(indexSize);
    const auto symbols = in.Bytes(dataSize);
    const auto images = in.Bytes(in.Remaining());

    const nv::LibraryFiles files = nv::LibraryFilesIn(ScratchFolder(), nv::kUserLibrary);
    Check(nv::WriteFileSynced(files.index, index) && nv::WriteFileSynced(files.data, symbols) &&
          nv::WriteFileSynced(files.images, images));
    const nv::LibraryView view = nv::ViewLibrary(files);
    for (size_t n = 0; n < view.index.entries.size(); ++n) {
        const bool symbol = nv::ReadLibrarySymbol(files, view, int(n)).has_value();
        const bool image = nv::ReadLibraryImage(files, view, int(n)).has_value();
        if (symbol || image) Check(view.usable[n]);
    }
    nv::CheckLibrary(files);
    nv::RebuildWholeImage(files, view);
    return 0;
}
