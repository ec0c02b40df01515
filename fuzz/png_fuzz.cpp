// libFuzzer target: bytes as a PNG file through our libspng reader. Any crash or sanitizer
// report is a finding; so is a picture outside the size limits, a colour with bits above 24,
// or a refusal without the program's message.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/png_reader.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nv::PictureReading read = nv::ReadPngBytes(std::span<const uint8_t>(data, size));
    if (!read.picture) {
        Check(read.failure == nv::kPictureDataFailure);
        return 0;
    }
    Check(read.failure.empty());
    Check(nv::PictureSizeAllowed(read.picture->Width(), read.picture->Height()));
    for (int y = 0; y < read.picture->Height(); ++y)
        for (nv::Colour c : read.picture->Scanline(y)) Check(c <= 0x00FFFFFF);
    return 0;
}
