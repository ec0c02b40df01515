#pragma once
// The kinds of picture file the program opens, by extension: the table of 36 extensions, each
// with the loader slot that reads it, and whether that loader is there at run time.
//   slot 1       bmp dib rle            our own BMP reader
//   slots 2..4   jpg jpeg jpe j61, png, gif: told apart by their first bytes
//   slots 5..23  the further families; a slot is present when a reader for it exists here
//                (Qt's image-format plug-ins or GraphicsMagick), else opening such a file says
//                that a loader is needed
#include <optional>
#include <string_view>

#include "platform/picture_file.h"

namespace nv {

inline constexpr int kImageFormatCount = 36;

struct ImageFileKind {
    int index = 0;  // 1..36, the extension's place in the table
    int slot = 0;   // 1..23, the loader that reads it
};

// The extension (with or without its dot) looked up lower-cased; nullopt when it is not in
// the table (the table's "END").
std::optional<ImageFileKind> DetectImageFormat(std::string_view extension);

struct Loader {
    PictureReader reader;
    std::string_view format;  // what the reader calls the kind ("tga", "pcx")
};

// The reader behind a loader slot; nullopt for a slot no reader here serves.
std::optional<Loader> LoaderForSlot(int slot);

// Whether a file of slot `slot` can be read on this machine.
bool LoaderPresent(int slot);

}  // namespace nv
