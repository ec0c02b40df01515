/*
 * Maps a file extension to its place in the extension table and its loader slot, then maps a slot
 * to the reader that decodes it and checks that the reader is there at run time. Callers go
 * extension, then slot, then loader: DetectImageFormat lower-cases and scans kExtensions,
 * LoaderForSlot scans kLoaders, and LoaderPresent combines LoaderForSlot with
 * PictureReaderPresent.
 */
#include "imageio/image_formats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace nv {

namespace {

struct Extension {
    std::string_view name;
    int slot;
};

// Table order fixes ImageFileKind::index: entry i gives index i + 1, so "jpeg", the fifth entry,
// gives index 5 and slot 2. Several extensions share one slot.
constexpr std::array<Extension, kImageFormatCount> kExtensions = {{
    {"bmp", 1},   {"dib", 1},  {"rle", 1},  {"jpg", 2},  {"jpeg", 2}, {"jpe", 2},
    {"j61", 2},   {"png", 3},  {"gif", 4},  {"mag", 5},  {"pi", 6},   {"p2", 7},
    {"tga", 8},   {"pic", 9},  {"pct", 9},  {"pict", 9}, {"q4", 10},  {"ras", 11},
    {"sun", 11},  {"pcx", 12}, {"psd", 13}, {"pcd", 14}, {"cam", 15}, {"tif", 16},
    {"tiff", 16}, {"nsk", 16}, {"fxt", 17}, {"wmf", 18}, {"pbm", 19}, {"pgm", 19},
    {"ppm", 19},  {"pnm", 19}, {"emf", 20}, {"gpx", 21}, {"xpm", 22}, {"pms", 23},
}};

// Slots with no entry in kLoaders (5, 6, 7, 10, 15, 17, 20, 21, 23) have no reader.
struct SlotLoader {
    int slot;
    Loader loader;
};

// Qt reads TGA, TIFF, the PNM family and XPM through its image-format plug-ins; GraphicsMagick
// the kinds Qt has no reader for. The other families (MAG, PI, Q4, ...) have no reader here.
constexpr std::array<SlotLoader, 14> kLoaders = {{
    {1, {PictureReader::OwnBmp, "bmp"}},
    {2, {PictureReader::ByContent, "jpeg"}},
    {3, {PictureReader::ByContent, "png"}},
    {4, {PictureReader::ByContent, "gif"}},
    {8, {PictureReader::Qt, "tga"}},
    {9, {PictureReader::Magick, "pict"}},
    {11, {PictureReader::Magick, "sun"}},
    {12, {PictureReader::Magick, "pcx"}},
    {13, {PictureReader::Magick, "psd"}},
    {14, {PictureReader::Magick, "pcd"}},
    {16, {PictureReader::Qt, "tiff"}},
    {18, {PictureReader::Magick, "wmf"}},
    {19, {PictureReader::Qt, "ppm"}},
    {22, {PictureReader::Qt, "xpm"}},
}};

}  // namespace

std::optional<ImageFileKind> DetectImageFormat(std::string_view extension) {
    // Only one leading dot is removed, so ".PNG" and "PNG" both match.
    if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
    std::string lower(extension);
    // Going through unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // The first match wins. For example, ".TIFF" becomes "tiff", which is entry 25, giving index
    // 25 and slot 16.
    for (size_t i = 0; i < kExtensions.size(); ++i)
        if (kExtensions[i].name == lower) return ImageFileKind{int(i) + 1, kExtensions[i].slot};
    return std::nullopt;
}

std::optional<Loader> LoaderForSlot(int slot) {
    for (const SlotLoader& entry : kLoaders)
        if (entry.slot == slot) return entry.loader;
    return std::nullopt;
}

// False both for a slot with no kLoaders entry (slot 5, "mag", is always false) and for a reader
// missing at run time.
bool LoaderPresent(int slot) {
    const std::optional<Loader> loader = LoaderForSlot(slot);
    return loader && PictureReaderPresent(loader->reader, loader->format);
}

}  // namespace nv
