#pragma once
// The program's open and save dialogs: Qt's own file dialog (the same on every desktop), with
// the program's filters. Built here for WindowSystem's dialogs and for the tests that look into
// a real one; only platform/ includes this header.
#include <QFileDialog>
#include <memory>
#include <string>
#include <vector>

namespace nv {

// A dialog ready to run: `filters` as the program writes them (see DialogFilter), `initial` the
// name (or pattern, or path) it starts with. The save dialog adds no suffix to a typed name: the
// name typed is the name saved, and a name without an image extension is the program's to
// refuse. Names match the filters in any case ("a.Png" is listed under *.PNG).
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, bool save, const std::string& title,
                                            const std::vector<std::string>& filters,
                                            const std::string& initial);

}  // namespace nv
