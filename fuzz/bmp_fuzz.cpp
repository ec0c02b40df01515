// libFuzzer target: bytes as a BMP file through ReadBmp. Any crash or sanitizer report is a
// finding; so is a picture outside 1..10000 on a side, or a refusal without the program's message.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/bmp_reader.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nv::BmpReading read = nv::ReadBmp(std::span<const uint8_t>(data, size));
    if (read.picture) {
        Check(read.failure.empty());
        Check(read.picture->Width() >= 1 && read.picture->Width() <= nv::kBmpMaxSide);
        Check(read.picture->Height() >= 1 && read.picture->Height() <= nv::kBmpMaxSide);
        for (int y = 0; y < read.picture->Height(); ++y)
            for (nv::Colour c : read.picture->Scanline(y)) Check(c <= 0x00FFFFFF);
    } else {
        Check(read.failure == nv::kBmpDataFailure || read.failure == nv::kBmpDibFailure);
    }
    return 0;
}
