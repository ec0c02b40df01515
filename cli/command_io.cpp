/*
 * Formats the batch commands' messages and output, and holds the argument and output checks each
 * command runs before its work. Every message goes through Say, which puts the program and command
 * name in front and flattens line breaks. The public failure methods answer the matching exit
 * code, so a command can return their result directly.
 */
#include "cli/command_io.h"

#include "graph/formula.h"
#include "imageio/save_symbol.h"

namespace nv {

namespace {

// A message quotes what the user gave (a path, an option); a line break in it must not split
// the one line a script reads.
std::string OneLine(std::string_view message) {
    // Each '\n' and '\r' becomes a space, so "a\r\nb" reads "a  b".
    std::string line(message);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

}  // namespace

std::string Shown(std::string_view text) {
    std::string shown(text);
    // Bytes below 0x20 and DEL become '?'; bytes from 0x80 up are kept, so multibyte UTF-8 text
    // such as Japanese survives.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return shown;
}

std::string KindText(int kind) {
    const std::string_view name = KindName(kind);
    // A kind KindName has no name for still shows its number, as "7 (不明)".
    return std::to_string(kind) + " " + (name.empty() ? "(不明)" : std::string(name));
}

int BatchIo::Usage(std::string_view message) const {
    Say(message);
    return kExitUsage;
}

int BatchIo::Failure(std::string_view message) const {
    Say(message);
    return kExitFailed;
}

void BatchIo::Say(std::string_view message) const {
    // With no command the line reads "notavista: message", without a doubled space.
    err << "notavista" << (command.empty() ? "" : " ") << command << ": " << OneLine(message)
        << '\n';
}

int BatchIo::FormulaFailure(int code, std::string_view offendingChar) const {
    err << "error " << code << ": " << graph::FormulaErrorMessage(code, offendingChar) << '\n';
    return kExitFailed;
}

std::optional<int> CheckArgs(const BatchIo& io, const ParsedArgs& args, std::string_view help,
                             size_t minPositional, size_t maxPositional) {
    // A parse error outranks help, and help outranks the count checks, so "--help --bogus" is a
    // usage error and not help.
    if (!args.error.empty()) return io.Usage(args.error);
    if (args.help) {
        io.out << help;
        return kExitOk;
    }
    if (args.positional.size() < minPositional)
        return io.Usage("引数が足りません（notavista " + std::string(io.command) +
                        " --help を参照）。");
    // Names only the first surplus argument.
    if (args.positional.size() > maxPositional)
        return io.Usage("余分な引数があります: " + args.positional[maxPositional]);
    return std::nullopt;
}

std::string OutputProblem(const ParsedArgs& args) {
    const std::string* path = args.Value("-o");
    // "-o=" leaves an empty path and gets the same message as a missing -o.
    if (!path || path->empty()) return "保存先を -o FILE で指定して下さい。";
    if (!ImageFormatForExtension(SplitSavePath(*path).extension))
        return std::string(kNoExtensionText) + "（.bmp .dib .jpg .jpeg .png .gif）";
    return {};
}

int SaveForBatch(const BatchIo& io, SymbolRecord& record, const Bitmap& bitmap,
                 const std::string& path) {
    const SaveOutcome saved = SaveSymbolPicture(record, WindowPicture(record, bitmap), path);
    if (saved.error == SaveError::None) return kExitOk;
    // The reason names the file and says why; a refusal before writing has none.
    return io.Failure(std::string(SaveErrorText(saved.error)) + " " +
                      (saved.reason.empty() ? path : saved.reason));
}

}  // namespace nv
