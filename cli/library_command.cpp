/*
 * Runs the library command against the user's library, or the extended library with --extended.
 * The arguments are checked first. The data folder is then resolved and any interrupted change is
 * finished before the requested action runs. List and check read the files that LibraryToRead
 * picks. Add and delete always change the files in the user's own folder. Add redraws the symbol
 * from its side file in a BatchDesk registry before registering it. For the extended library, add
 * first copies in the shipped library when the user has none yet.
 */
#include "cli/library_command.h"

#include <array>

#include "cli/batch_desk.h"
#include "imageio/restore_stored_symbol.h"
#include "imageio/stored_symbol.h"
#include "library/library_changes.h"
#include "library/library_check.h"
#include "library/library_files.h"
#include "library/library_reading.h"
#include "platform/files.h"

namespace nv {

namespace {

constexpr std::string_view kHelp =
    "使い方: notavista library list|check [--extended]\n"
    "       notavista library add FILE.sym [--extended]\n"
    "       notavista library delete N [--extended]\n"
    "  ユーザーズ記号ライブラリ（--extended で拡張記号ライブラリ）を扱います。\n"
    "  list    登録された記号を一行ずつ表示（番号、記号名、種類、大きさ）\n"
    "  check   ファイルを全て検査し、問題を一行ずつ表示（問題があれば終了コード 1）\n"
    "  add     記号ファイルの記号を登録（拡張記号ライブラリはこれで作ります）\n"
    "  delete  N 番（0 から数えます）の記号を削除\n"
    "  中断された変更は、どの操作の前にも完了させます。\n";

// The second field is false for flags such as --extended and true for options that take a value,
// such as -o in other commands.
constexpr std::array<OptionSpec, 1> kOptions = {{{"--extended", false}}};

// Prints one line per index entry, numbered from 0 as delete expects. An entry whose symbol cannot
// be read prints the damaged marker and the loop goes on, so later numbers stay aligned with their
// entries.
int List(const BatchIo& io, const LibraryFiles& files) {
    const LibraryView view = ViewLibrary(files);
    for (size_t n = 0; n < view.index.entries.size(); ++n) {
        io.out << n;
        if (const std::optional<SymbolRecord> symbol = ReadLibrarySymbol(files, view, int(n))) {
            // The size shown is that of states[1], the state taken here as the symbol's base.
            const SymbolState& base = symbol->states[1];
            io.out << '\t' << Shown(symbol->symbolName) << '\t' << KindText(symbol->kind) << '\t'
                   << base.bitmapWidth << " x " << base.bitmapHeight << '\n';
        } else {
            io.out << '\t' << kLibraryEntryDamaged << '\n';
        }
    }
    return kExitOk;
}

int Check(const BatchIo& io, const LibraryFiles& files) {
    const std::vector<std::string> faults = CheckLibrary(files);
    for (const std::string& fault : faults) io.out << fault << '\n';
    // Exit 1 as soon as at least one fault line was printed; an empty fault list is success.
    return faults.empty() ? kExitOk : kExitFailed;
}

// A user builds an extended library on the one shipped with the program: its files are
// copied into the work folder first, the index last, so a copy cut short has no index.
bool TakeShippedCopy(const LibraryFiles& own) {
    // Copies only into the extended library, and only while its own index is absent. An existing
    // index means the library already exists and must not be overwritten.
    if (own.library != kExtendedLibrary || FileExists(own.index)) return true;
    const std::optional<LibraryFiles> shipped = FindShippedLibrary(own.library);
    // With no shipped library to find, add goes on without a copy.
    if (!shipped) return true;
    const std::array<std::pair<std::string, std::string>, 4> copies = {{
        {shipped->data, own.data},
        {shipped->images, own.images},
        {shipped->wholeImage, own.wholeImage},
        {shipped->index, own.index},
    }};
    for (const auto& [from, to] : copies) {
        const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(from);
        // A source file that cannot be read is skipped; only a failed write stops the copy and
        // fails the add.
        if (bytes && !WriteFileAtomically(to, *bytes)) return false;
    }
    return true;
}

int Add(const BatchIo& io, const LibraryFiles& files, const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes) return io.Failure("記号ファイルを読めません: " + path);
    StoredSymbolRead read = ReadStoredSymbol(*bytes);
    if (!read.symbol) return io.Failure(read.error + " " + path);
    // The pictures come from the symbol drawn again, as the desktop's window shows it.
    BatchDesk desk;
    // RestoreStoredSymbol answers no index when the symbol cannot be rebuilt; MakerFailure turns
    // that into the exit code.
    const std::optional<int> index = RestoreStoredSymbol(desk.registry, std::move(*read.symbol));
    if (std::optional<int> failed = MakerFailure(io, desk, index, "記号を作れませんでした。"))
        return *failed;
    // The shipped files are taken before RegisterSymbol, so the new symbol is added to the shipped
    // contents rather than starting a library that holds it alone.
    if (!TakeShippedCopy(files)) return io.Failure(kLibraryWriteFailed);
    const LibraryChangeResult result =
        RegisterSymbol(files, desk.registry.Record(*index), desk.registry.Slot(*index).bitmap);
    if (!result.done) return io.Failure(result.message);
    // Prints count - 1, the last 0-based number. For example, with 5 entries after the add it
    // prints 4.
    io.out << "登録しました: " << result.count - 1 << '\n';
    return kExitOk;
}

int Delete(const BatchIo& io, const LibraryFiles& files, const std::string& number) {
    // A number that does not parse is an argument error (exit 2). An entry past the end is left to
    // DeleteLibraryEntry, whose refusal is a work failure (exit 1).
    const std::optional<int> entry = ParseCount(number);
    if (!entry) return io.Usage("番号は 0 以上の整数です: " + number);
    const LibraryChangeResult result = DeleteLibraryEntry(files, *entry);
    if (!result.done) return io.Failure(result.message);
    io.out << "削除しました。登録個数＝" << result.count << "個\n";
    return kExitOk;
}

}  // namespace

int RunLibraryCommand(const BatchIo& io, std::span<const std::string> argList) {
    const ParsedArgs args = ParseArgs(argList, kOptions);
    // One or two positional words are allowed here; the exact count per action is checked below.
    if (std::optional<int> done = CheckArgs(io, args, kHelp, 1, 2)) return *done;
    const std::string& action = args.positional[0];
    const bool needsValue = action == "add" || action == "delete";
    if (action != "list" && action != "check" && !needsValue)
        return io.Usage("知らない操作です: " + action + "（list, check, add, delete）");
    // add and delete take exactly one value and list and check none. For example, "library list 3"
    // is refused with exit 2.
    if (args.positional.size() != (needsValue ? 2u : 1u))
        return io.Usage(needsValue ? action + " には引数が一つ要ります"
                                   : action + " は引数を取りません");

    const std::string folder = UserDataFolder();
    if (folder.empty()) return io.Failure("データフォルダーがありません。");
    const int library = args.Has("--extended") ? kExtendedLibrary : kUserLibrary;
    const LibraryFiles own = LibraryFilesIn(folder, library);
    // Interrupted changes are completed before any action, reads included, so list and check never
    // see a half-done commit.
    RecoverLibrary(own);
    if (action == "list") return List(io, LibraryToRead(folder, library));
    if (action == "check") return Check(io, LibraryToRead(folder, library));
    if (action == "add") return Add(io, own, args.positional[1]);
    return Delete(io, own, args.positional[1]);
}

}  // namespace nv
