// The extension table: where each extension stands, which loader reads it, and what is not in it.
#include "imageio/image_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv {
namespace {

TEST(ImageFormats, EveryExtensionHasItsPlaceAndSlot) {
    const std::vector<std::pair<std::string, int>> table = {
        {"bmp", 1},   {"dib", 1},  {"rle", 1},  {"jpg", 2},  {"jpeg", 2}, {"jpe", 2},
        {"j61", 2},   {"png", 3},  {"gif", 4},  {"mag", 5},  {"pi", 6},   {"p2", 7},
        {"tga", 8},   {"pic", 9},  {"pct", 9},  {"pict", 9}, {"q4", 10},  {"ras", 11},
        {"sun", 11},  {"pcx", 12}, {"psd", 13}, {"pcd", 14}, {"cam", 15}, {"tif", 16},
        {"tiff", 16}, {"nsk", 16}, {"fxt", 17}, {"wmf", 18}, {"pbm", 19}, {"pgm", 19},
        {"ppm", 19},  {"pnm", 19}, {"emf", 20}, {"gpx", 21}, {"xpm", 22}, {"pms", 23}};
    ASSERT_EQ(table.size(), size_t(kImageFormatCount));
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& [extension, slot] = table[i];
        const std::optional<ImageFileKind> kind = DetectImageFormat("." + extension);
        ASSERT_TRUE(kind) << extension;
        EXPECT_EQ(kind->index, int(i) + 1) << extension;
        EXPECT_EQ(kind->slot, slot) << extension;
    }
}

TEST(ImageFormats, ExtensionsAreComparedLowerCasedAndWithoutTheirDot) {
    EXPECT_EQ(DetectImageFormat(".XPM")->slot, 22);
    EXPECT_EQ(DetectImageFormat("Png")->slot, 3);
    EXPECT_EQ(DetectImageFormat(".TGA")->index, 13);
    for (const char* outside : {"", ".", ".xyz", ".pngx", ".sym", ".END", ".p"})
        EXPECT_FALSE(DetectImageFormat(outside)) << outside;
}

TEST(ImageFormats, SlotsWithoutAReaderHereAreNotPresent) {
    for (int slot : {1, 2, 3, 4, 8, 12, 16, 19, 22}) EXPECT_TRUE(LoaderPresent(slot)) << slot;
    // MAG, PI, PIC2, Q4, CAM, FXT, EMF, GPX and PMS have no reader on any machine here.
    for (int slot : {5, 6, 7, 10, 15, 17, 20, 21, 23, 0, 24})
        EXPECT_FALSE(LoaderPresent(slot)) << slot;
}

}  // namespace
}  // namespace nv
