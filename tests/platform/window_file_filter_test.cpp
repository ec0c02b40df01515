// File-dialog filters written the Windows way, as the Qt dialog gets them.
#include <gtest/gtest.h>

#include "platform/file_filter.h"

namespace nv {
namespace {

TEST(WindowFileFilter, PatternsAreSpaceSeparatedAndOfferedInBothCases) {
    struct Case {
        const char* written;
        const char* shown;
    };
    const Case cases[] = {
        {"ＰＮＧ ファイル(*.PNG)", "ＰＮＧ ファイル (*.png *.PNG)"},
        {"ビットマップ(*.BMP;*.DIB)", "ビットマップ (*.bmp *.BMP *.dib *.DIB)"},
        {"すべて (*.*)", "すべて (*.*)"},
        {"(*.gif)", "(*.gif *.GIF)"},
        {"名前だけ", "名前だけ"},
        {"空 ()", "空 ()"},
    };
    for (const Case& c : cases) EXPECT_EQ(DialogFilter(c.written), c.shown) << c.written;
}

}  // namespace
}  // namespace nv
