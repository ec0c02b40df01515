// libFuzzer target: bytes as a side file, through ReadStoredSymbol, the side-file reader that
// fetches only the bytes the record claims, and the `info` command that lists one. Any crash or
// sanitizer report is a finding; so is a symbol that reads back differently once written out, a
// side-file reader that disagrees with ReadStoredSymbol, or an `info` that lists what the reader
// refused.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cli/info_command.h"
#include "imageio/side_file.h"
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

// The side file `info` reads: a file in memory, as a file on disk costs a thousand times more
// to rewrite for every input.
class ScratchFile {
  public:
    ScratchFile()
        : fd_(memfd_create("side_file", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {
        Check(fd_ >= 0);
    }
    ~ScratchFile() { close(fd_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Write(std::span<const uint8_t> bytes) {
        Check(ftruncate(fd_, 0) == 0);
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t written =
                pwrite(fd_, bytes.data() + done, bytes.size() - done, off_t(done));
            Check(written > 0);
            done += size_t(written);
        }
        return path_;
    }

  private:
    int fd_;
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

    const std::string& path = scratch.Write(bytes);
    const nv::StoredSymbolRead side = nv::ReadSideFile(path);
    Check(side.symbol.has_value() == read.symbol.has_value());
    if (side.symbol)
        Check(nv::EncodeStoredSymbol(*side.symbol) == nv::EncodeStoredSymbol(*read.symbol));
    const int code = RunInfo(path);
    Check(read.symbol.has_value() || code == nv::kExitFailed);
    return 0;
}
