#pragma once
// What the batch commands share: their output streams with the one-line failure messages and
// exit codes, the common argument checks, and the save step that ends `text` and `plot`.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/args.h"
#include "platform/bitmap.h"
#include "symbols/symbol_record.h"

namespace nv {

struct BatchIo {
    std::ostream& out;
    std::ostream& err;
    std::string_view command;  // "text", "plot", ...; empty before a command is known

    // "notavista COMMAND: message" on one line; the answers are the exit codes.
    int Usage(std::string_view message) const;
    int Failure(std::string_view message) const;
    // "error CODE: MESSAGE" with the program's own message for a formula error code.
    int FormulaFailure(int code, std::string_view offendingChar = {}) const;

  private:
    void Say(std::string_view message) const;
};

// Texts come from a file: a control character in them must not break a listing's lines.
std::string Shown(std::string_view text);
// A kind number with its Japanese name: "1 テキスト".
std::string KindText(int kind);

// Help printed, arguments refused, or the wrong number of positional arguments: the exit code
// to end with. nullopt when the command may go on.
std::optional<int> CheckArgs(const BatchIo& io, const ParsedArgs& args, std::string_view help,
                             size_t minPositional, size_t maxPositional);

// The "-o FILE" of a command that saves: why it cannot be used, or empty when it can.
std::string OutputProblem(const ParsedArgs& args);

// Saves the symbol's window picture and its side file to `path` as the desktop save does.
int SaveForBatch(const BatchIo& io, SymbolRecord& record, const Bitmap& bitmap,
                 const std::string& path);

}  // namespace nv
