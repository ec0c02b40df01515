// Qt's own texts (standard buttons, the file and colour dialogs) speak Japanese like the rest of
// the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

namespace nv {
namespace {

TEST(QtTexts, StandardButtonsAndDialogWordsAreJapanese) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString().substr(0, 6),
              "はい");
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:").toStdString(),
              "File &name:");
}

}  // namespace
}  // namespace nv
