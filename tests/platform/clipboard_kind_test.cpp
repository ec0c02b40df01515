// Which kind a clipboard owner's list of formats stands for: the first text or picture format.
#include <gtest/gtest.h>

#include "platform/clipboard_probe.h"

namespace nv {
namespace {

// Formats are looked at in list order, and the first one that is text or a picture decides. That
// is why "text/plain" before "image/png" gives Text, while the reverse gives Image.
TEST(FirstClipboardKind, TheFirstTextOrPictureFormatDecides) {
    using Formats = std::vector<std::string>;
    struct Case {
        const char* name;
        Formats formats;
        ClipboardKind kind;
    };
    // Text here is UTF8_STRING, STRING, TEXT or text/plain with or without a charset, and any
    // image/ type is a picture. Bookkeeping targets, html, uri lists and copied-file lists are
    // skipped; a list of only those gives None.
    const Case cases[] = {
        {"nothing offered", {}, ClipboardKind::None},
        {"only bookkeeping targets", {"TARGETS", "TIMESTAMP", "MULTIPLE"}, ClipboardKind::None},
        {"an editor's text", {"TARGETS", "UTF8_STRING", "STRING", "TEXT"}, ClipboardKind::Text},
        {"text with a charset", {"TIMESTAMP", "text/plain;charset=utf-8"}, ClipboardKind::Text},
        {"plain STRING", {"STRING"}, ClipboardKind::Text},
        {"a paint program's picture", {"TARGETS", "image/png", "image/bmp"}, ClipboardKind::Image},
        {"any image type", {"image/x-xpixmap"}, ClipboardKind::Image},
        {"our text with its picture",
         {"text/plain", "image/png", "image/bmp"},
         ClipboardKind::Text},
        {"a picture listed before its name", {"image/png", "UTF8_STRING"}, ClipboardKind::Image},
        {"html and files are neither",
         {"text/html", "text/uri-list", "x-special/gnome-copied-files"},
         ClipboardKind::None},
    };
    // The case name is streamed into the failure message.
    for (const Case& c : cases) EXPECT_EQ(FirstClipboardKind(c.formats), c.kind) << c.name;
}

}  // namespace
}  // namespace nv
