#include "library/library_commit.h"

#include <array>
#include <optional>
#include <sstream>
#include <string_view>

namespace nv {

namespace {

constexpr std::string_view kRename = "rename";
constexpr std::string_view kRemove = "remove";
constexpr std::string_view kEnd = "end";

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The files a record may name: only this library's own, so a damaged or foreign record can
// never rename or remove anything else in the folder.
std::vector<std::string> OwnFiles(const LibraryFiles& files) {
    std::vector<std::string> own = {files.index, files.data};
    if (!files.wholeImage.empty()) own.push_back(files.wholeImage);
    if (!files.images.empty()) own.push_back(files.images);
    return own;
}

std::optional<std::string> OwnFileNamed(const LibraryFiles& files, std::string_view name) {
    for (const std::string& path : OwnFiles(files))
        if (BaseName(path) == name) return path;
    return std::nullopt;
}

struct Step {
    bool rename = false;  // else remove
    std::string path;
};

std::string EncodeRecord(const LibraryFileChange& change) {
    std::string text;
    for (const auto& [path, bytes] : change.replace)
        text += std::string(kRename) + "\t" + BaseName(path) + "\n";
    for (const std::string& path : change.remove)
        text += std::string(kRemove) + "\t" + BaseName(path) + "\n";
    text += std::string(kEnd) + "\n";
    return text;
}

// The steps of a record; nullopt when it is not one we wrote whole.
std::optional<std::vector<Step>> ParseRecord(const LibraryFiles& files,
                                             const std::vector<uint8_t>& bytes) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<Step> steps;
    std::string line;
    while (std::getline(in, line)) {
        if (line == kEnd) return steps;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        const std::string_view verb = std::string_view(line).substr(0, tab);
        const std::optional<std::string> path = OwnFileNamed(files, line.substr(tab + 1));
        if (!path || (verb != kRename && verb != kRemove)) return std::nullopt;
        steps.push_back({verb == kRename, *path});
    }
    return std::nullopt;
}

bool CarryOut(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.rename) {
            const std::string temporary = TemporaryPath(step.path);
            // Gone already: this rename was done before the last crash.
            if (FileExists(temporary) && !RenameFile(temporary, step.path)) return false;
        } else if (!DeleteFile(step.path)) {
            return false;
        }
    }
    return true;
}

bool RemoveStrayTemporaries(const LibraryFiles& files) {
    bool ok = DeleteFile(TemporaryPath(CommitRecordPath(files)));
    for (const std::string& path : OwnFiles(files)) ok = DeleteFile(TemporaryPath(path)) && ok;
    return ok;
}

bool FinishRecord(const LibraryFiles& files, const std::vector<Step>& steps) {
    return CarryOut(steps) && SyncFolder(files.folder) && DeleteFile(CommitRecordPath(files)) &&
           SyncFolder(files.folder);
}

std::string LockPath(const LibraryFiles& files) { return files.folder + "ライブラリ.lock"; }

}  // namespace

std::string CommitRecordPath(const LibraryFiles& files) { return files.index + ".commit"; }
std::string TemporaryPath(const std::string& path) { return path + ".new"; }

LibraryLock::LibraryLock(const LibraryFiles& files) : lock_(LockPath(files)) {}

bool CompleteLeftoverCommit(const LibraryFiles& files) {
    const std::string record = CommitRecordPath(files);
    if (FileExists(record)) {
        const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(record);
        if (!bytes) return false;
        // A record is renamed into place only once written whole, so one we cannot read as
        // ours is not one of our commits: it changes nothing.
        const std::optional<std::vector<Step>> steps = ParseRecord(files, *bytes);
        if (steps ? !FinishRecord(files, *steps) : !DeleteFile(record)) return false;
    }
    return RemoveStrayTemporaries(files);
}

bool CommitLibraryChange(const LibraryFiles& files, const LibraryFileChange& change) {
    const std::string record = CommitRecordPath(files);
    const std::string recordBytes = EncodeRecord(change);
    bool written = true;
    for (const auto& [path, bytes] : change.replace)
        written = written && WriteFileSynced(TemporaryPath(path), bytes);
    written = written &&
              WriteFileSynced(TemporaryPath(record),
                              std::span(reinterpret_cast<const uint8_t*>(recordBytes.data()),
                                        recordBytes.size())) &&
              RenameFile(TemporaryPath(record), record);
    if (!written) {
        RemoveStrayTemporaries(files);
        return false;
    }
    // The record counts only once its name is on the disk; if that sync fails the record may
    // or may not survive a crash, but this process carries it out now either way.
    SyncFolder(files.folder);
    std::vector<Step> steps;
    for (const auto& [path, bytes] : change.replace) steps.push_back({true, path});
    for (const std::string& path : change.remove) steps.push_back({false, path});
    FinishRecord(files, steps);
    return true;
}

}  // namespace nv
