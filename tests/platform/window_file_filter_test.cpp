// File-dialog filters written the Windows way, as the Qt dialog gets them.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <fstream>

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
        {"ビットマップ(*.BMP,*.DIB)", "ビットマップ (*.bmp *.BMP *.dib *.DIB)"},
        {"すべて (*.*)", "すべて (*)"},
        {"(*.gif)", "(*.gif *.GIF)"},
        {"名前だけ", "名前だけ"},
        {"空 ()", "空 ()"},
    };
    for (const Case& c : cases) EXPECT_EQ(DialogFilter(c.written), c.shown) << c.written;
}

// The patterns as Qt matches them against a real folder.
TEST(WindowFileFilter, CommaListsAndStarDotStarListTheFilesMeant) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "nv_file_filter_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"a.BMP", "b.dib", "c.png", "notes"})
        std::ofstream(folder / name) << "x";
    auto listed = [&](const char* written) {
        const QString shown = QString::fromStdString(DialogFilter(written));
        const QString patterns =
            QRegularExpression(QStringLiteral("\\((.*)\\)$")).match(shown).captured(1);
        return QDir(QString::fromStdString(folder.string()))
            .entryList(patterns.split(' '), QDir::Files | QDir::CaseSensitive, QDir::Name)
            .join(',')
            .toStdString();
    };
    EXPECT_EQ(listed("(*.BMP,*.DIB)"), "a.BMP,b.dib");
    EXPECT_EQ(listed("すべて (*.*)"), "a.BMP,b.dib,c.png,notes");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace nv
