// libFuzzer target: bytes as a side file, through ReadStoredSymbol and the `info` command that
// lists one. Any crash or sanitizer report is a finding; so is a symbol that reads back
// differently once written out, or an `info` that lists what the reader refused.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_info.h"
#include "imageio/stored_symbol.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Written out and read again, an accepted symbol gives the same bytes.
void CheckRoundTrip(const nv::SymbolRecord& record) {
    const std::vector<uint8_t> written = nv::EncodeStoredSymbol(record);
    const nv::StoredSymbolRead again = nv::ReadStoredSymbol(written);
    Check(again.symbol.has_value() && again.end == written.size());
    Check(nv::EncodeStoredSymbol(*again.symbol) == written);
}

// The scratch side file `info` reads, one per process, removed at exit.
class ScratchFile {
public:
    ScratchFile()
        : path_((std::filesystem::temp_directory_path() /
                 ("nv_stored_symbol_fuzz_" + std::to_string(getpid()) + ".sym"))
                    .string()) {}
    ~ScratchFile() { std::filesystem::remove(path_); }
    const std::string& Write(std::span<const uint8_t> bytes) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path_;
    }

private:
    std::string path_;
};

// Exit 0 with a listing, or exit 1 with one line of message and nothing listed.
int RunInfo(const std::string& path) {
    std::ostringstream out, err;
    const nv::BatchIo io{out, err, "info"};
    const std::vector<std::string> args = {path};
    const int code = nv::RunInfoCommand(io, args);
    if (code == nv::kExitOk) {
        Check(!out.str().empty() && err.str().empty());
    } else {
        Check(code == nv::kExitFailed && out.str().empty());
        Check(!err.str().empty() && err.str().find('\n') == err.str().size() - 1);
    }
    return code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    const std::span<const uint8_t> bytes(data, size);

    const nv::StoredSymbolRead read = nv::ReadStoredSymbol(bytes);
    if (read.symbol) {
        Check(read.end <= size && read.error.empty());
        CheckRoundTrip(*read.symbol);
        // Library files hold symbols one after another: the next starts where this one ends.
        const nv::StoredSymbolRead next = nv::ReadStoredSymbol(bytes, read.end);
        Check(next.symbol.has_value() == next.error.empty());
        if (next.symbol) CheckRoundTrip(*next.symbol);
    } else {
        Check(!read.error.empty());
    }

    const int code = RunInfo(scratch.Write(bytes));
    Check(read.symbol.has_value() || code == nv::kExitFailed);
    return 0;
}
