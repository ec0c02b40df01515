#pragma once
// Replacing files so that nobody ever finds one half-written, and so that files which belong
// together (a picture and its side file) are either all new or all as they were.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nv {

struct FileContent {
    std::string path;
    std::span<const uint8_t> bytes;
};

// What became of a replacement: `failed` is the index of the file that could not be written
// (-1: every file was), `reason` says why in the user's words, naming the file.
struct ReplaceOutcome {
    int failed = -1;
    std::string reason;
    bool Ok() const { return failed < 0; }
};

// The files written to temporary files beside their targets, waiting to be renamed into place.
// A path that is a symbolic link stands for the file it points to (also when that file does not
// exist yet), so a link is never replaced by a copy. A target that is a folder, not a regular
// file, or read-only is refused before anything is written: replacing it by rename would take
// no notice of what the user made it.
class PendingReplacement {
  public:
    explicit PendingReplacement(std::span<const FileContent> files);
    ~PendingReplacement();  // removes the temporary files of a replacement never committed
    PendingReplacement(const PendingReplacement&) = delete;
    PendingReplacement& operator=(const PendingReplacement&) = delete;

    // Whether every temporary file is complete; nothing was renamed yet either way.
    const ReplaceOutcome& Prepared() const { return outcome_; }
    // Renames the temporary files into place in order. When one rename fails, the files already
    // replaced get their old contents back (or are removed, when they did not exist before), so
    // nothing is left half-replaced and nothing else is touched. Only once, after a successful
    // preparation.
    ReplaceOutcome Commit();

  private:
    struct Target {
        std::string shownPath{};  // as given, for the reason
        std::string path{};       // after following links
        std::string temporary{};  // complete, waiting for its rename; empty once renamed or gone
        std::string backup{};     // a second name for the old file while the set is renamed
        bool existed = false;
    };
    void Prepare(std::span<const FileContent> files);
    void Fail(size_t index, int error);
    void Fail(size_t index, std::string_view cause);
    void RemoveTemporaries();

    std::vector<Target> targets_;
    ReplaceOutcome outcome_;
};

// Prepares and commits in one go.
ReplaceOutcome ReplaceFiles(std::span<const FileContent> files);

}  // namespace nv
