// File-dialog filters written the Windows way, as the Qt dialog gets them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "platform/file_dialog.h"
#include "platform/file_filter.h"
#include "tests/support/test_folder.h"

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

// The save dialog itself, as the user sees it: the names it lists under each filter, whatever
// their case, and the name it answers for what was typed.
class SaveDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"a.Png", "b.png", "c.PNG", "d.bmp", "e.DIB", "f.gif", "notes"})
            std::ofstream(folder_ / name) << "x";
    }

    std::unique_ptr<QFileDialog> Dialog() const {
        return MakeFileDialog(
            nullptr, true, "名前を付けて保存",
            {"ビットマップ ファイル(*.BMP,*.DIB)", "ＰＮＧ       ファイル(*.PNG)"},
            (folder_ / "*.bmp").string());
    }
    // The names a dialog showing filter `index` lists, once it has read the folder.
    std::string Listed(int index) const {
        const std::unique_ptr<QFileDialog> dialog = Dialog();
        dialog->selectNameFilter(dialog->nameFilters().at(index));
        auto* model = dialog->findChild<QFileSystemModel*>();
        const QString folder = QString::fromStdString(folder_.string());
        QEventLoop loop;
        // The model reads the folders above this one as well, each announced when done.
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop,
                         [&](const QString& loaded) {
                             if (QDir(loaded) == QDir(folder)) loop.quit();
                         });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        dialog->show();
        loop.exec();
        QCoreApplication::processEvents();
        QStringList names;
        const QModelIndex root = model->index(folder);
        for (int row = 0; row < model->rowCount(root); ++row)
            names << model->index(row, 0, root).data().toString();
        names.sort();
        return names.join(',').toStdString();
    }

    test::TestFolder files_;
    std::filesystem::path folder_ = files_.Path();
};

TEST_F(SaveDialogTest, ListsTheFilesOfEachFilterInAnyCase) {
    EXPECT_EQ(Listed(0), "d.bmp,e.DIB");
    EXPECT_EQ(Listed(1), "a.Png,b.png,c.PNG");
}

// Types each name into the name box and presses the dialog's Save: the path answered.
TEST_F(SaveDialogTest, AnswersTheNameAsTypedWithNoSuffixAdded) {
    const std::unique_ptr<QFileDialog> dialog = Dialog();
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(box && buttons);
    EXPECT_EQ(box->text(), "*.bmp");
    for (const char* name : {"noext", "Picture.PNG", "数式①.tiff"}) {
        box->setText(QString::fromUtf8(name));
        buttons->button(QDialogButtonBox::Save)->click();
        EXPECT_EQ(dialog->selectedFiles().value(0).toStdString(), (folder_ / name).string());
    }
}

}  // namespace
}  // namespace nv
