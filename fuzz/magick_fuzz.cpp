// libFuzzer target: bytes as a file of each kind GraphicsMagick reads for us (PICT, Sun raster,
// PCX, Photo CD, WMF, TGA), through our reader, which names the decoder and limits the size.
// Any crash or sanitizer report is a finding; so is a picture outside the size limits, a
// colour with bits above 24, or a refusal without the program's message.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/magick_reader.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The file the reader is given: a file in memory, rewritten for every input.
int ScratchFile(std::span<const uint8_t> bytes) {
    static const int fd = memfd_create("picture", 0);
    Check(fd >= 0);
    Check(ftruncate(fd, 0) == 0);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        Check(written > 0);
        done += size_t(written);
    }
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = ScratchFile(std::span<const uint8_t>(data, size));
    for (const char* format : {"pict", "sun", "pcx", "pcd", "wmf", "tga"}) {
        const nv::PictureReading read = nv::ReadWithMagick(fd, format);
        if (!read.picture) {
            Check(read.failure == nv::kPictureDataFailure);
            continue;
        }
        Check(nv::PictureSizeAllowed(read.picture->Width(), read.picture->Height()));
        for (int y = 0; y < read.picture->Height(); ++y)
            for (nv::Colour c : read.picture->Scanline(y)) Check(c <= 0x00FFFFFF);
    }
    return 0;
}
