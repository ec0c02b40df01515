/*
 * Decides whether the desktop program may start on its data folder: the folder is named and
 * prepared first, and only a usable folder is then locked. Every refusal goes through Refuse,
 * which writes the reason on stderr, beeps and shows it in a message box before giving nullopt.
 * Each refusal text ends with the same closing sentence, kEnding.
 */
#include "app/data_folder_claim.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "platform/data_folder.h"

namespace nv {

namespace {

constexpr std::string_view kEnding = "\nプログラムを終了します。";

std::optional<DataFolderLock> Refuse(WindowSystem& ws, const std::string& text) {
    std::string line = text;
    // Newlines become spaces so stderr gets a single line, while the message box keeps the text's
    // line breaks.
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::cerr << "notavista: " << line << std::endl;
    ws.Beep();
    ws.MessageBox(kNoWindow, std::string(kDataFolderTitle), text, MessageButtons::Ok,
                  MessageIcon::Error);
    return std::nullopt;
}

std::string DataFolderProblemText(DataFolderProblem problem, const std::string& folder) {
    std::string text;
    switch (problem) {
        case DataFolderProblem::None:
            // ClaimDataFolder never passes None here; it would give an empty text without the
            // ending.
            return {};
        case DataFolderProblem::Unnamed:
            text =
                "データフォルダーが決まりません。環境変数 HOME、XDG_DATA_HOME、NOTAVISTA_HOME "
                "のいずれも設定されていません。";
            break;
        case DataFolderProblem::NotAFolder:
            text = "データフォルダーの場所にフォルダーではないものがあります。\n" + folder;
            break;
        case DataFolderProblem::CannotCreate:
            text = "データフォルダーを作成できません。\n" + folder;
            break;
        case DataFolderProblem::NotWritable:
            text = "データフォルダーにファイルを作成できません（書き込み禁止）。\n" + folder;
            break;
    }
    return text + std::string(kEnding);
}

std::string DataFolderInUseText(const std::string& folder) {
    return "このデータフォルダーでは既に別の Sigilcraft が動いています。\n" + folder +
           "\n先に起動した Sigilcraft をお使い下さい。" + std::string(kEnding);
}

}  // namespace

std::optional<DataFolderLock> ClaimDataFolder(WindowSystem& ws) {
    const std::string folder = NamedDataFolder();
    if (const DataFolderProblem problem = PrepareDataFolder(folder);
        problem != DataFolderProblem::None)
        return Refuse(ws, DataFolderProblemText(problem, folder));
    // The lock's state, read once, decides between handing the lock back and refusing.
    DataFolderLock lock(folder);
    switch (lock.State()) {
        case DataFolderLock::Outcome::Held:
            return lock;
        case DataFolderLock::Outcome::InUse:
            return Refuse(ws, DataFolderInUseText(folder));
        case DataFolderLock::Outcome::Failed:
            // A lock that neither was held nor found the folder in use is reported as an
            // unwritable folder below.
            break;
    }
    return Refuse(ws, DataFolderProblemText(DataFolderProblem::NotWritable, folder));
}

}  // namespace nv
