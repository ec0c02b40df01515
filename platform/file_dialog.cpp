#include "platform/file_dialog.h"

#include "platform/file_filter.h"

namespace nv {

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, bool save, const std::string& title,
                                            const std::vector<std::string>& filters,
                                            const std::string& initial) {
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt adds none unless asked; said here so that nobody asks.
    dialog->setDefaultSuffix(QString());
    // Without QDir::CaseSensitive among them Qt matches the patterns in any case.
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    QStringList qtFilters;
    for (const std::string& filter : filters)
        qtFilters << QString::fromStdString(DialogFilter(filter));
    if (!qtFilters.isEmpty()) dialog->setNameFilters(qtFilters);
    if (!initial.empty()) dialog->selectFile(QString::fromStdString(initial));
    return dialog;
}

}  // namespace nv
