#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nv {

bool FileExists(const std::string& path);
bool DeleteFile(const std::string& path);  // true when the file is gone afterwards
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
// Writes through a temporary file in the same folder, renamed into place (ReplaceFiles in
// replace_files.h: links followed, read-only files and folders refused).
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
// Appends to the file (created if missing); answers the offset the bytes start at.
std::optional<uint64_t> AppendToFile(const std::string& path, std::span<const uint8_t> bytes);

// The per-user data folder (NamedDataFolder in data_folder.h), created when missing. Ends with
// "/"; empty when the environment names none, which the desktop program refuses at start.
std::string UserDataFolder();
// The folder of the running executable, ending with "/".
std::string ExecutableFolder();
// Opens a document with the desktop's default handler; false when that could not start.
bool ShellOpen(const std::string& path);
// Starts a program found on PATH, detached; false when it is not installed or did not start.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);
// In Scripted mode nothing is started: ShellOpen and StartProgram check as usual and record
// each launch they would make (the program's path, then its arguments) here instead.
const std::vector<std::vector<std::string>>& ScriptedLaunches();

// ---- files that must survive a crash (the symbol libraries) ----------------------------------
// Every change below reports failure; none leaves a half-done change it could undo.
std::optional<uint64_t> FileSize(const std::string& path);  // nullopt: missing or unreadable
// Bytes [start, end) of the file; nullopt when it is missing or shorter than `end`.
std::optional<std::vector<uint8_t>> ReadFileRange(const std::string& path, uint64_t start,
                                                  uint64_t end);
// Creates or replaces the file at `path` with `bytes`, on the disk when it answers true. No
// rename: the caller names the temporary file and moves it into place itself.
bool WriteFileSynced(const std::string& path, std::span<const uint8_t> bytes);
// Cuts the file to `size` bytes (never lengthens it), on the disk when it answers true.
bool TruncateFile(const std::string& path, uint64_t size);
bool RenameFile(const std::string& from, const std::string& to);  // replaces `to` atomically
// Puts the folder's entries (renames, removals, new files) on the disk.
bool SyncFolder(const std::string& folder);

// An exclusive advisory lock (flock) on `path`, waiting while another process holds it; gone
// with the object or the process, however the process ends.
class FileLock {
  public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// For tests of the failure paths: the n-th file change from now (a write, sync, rename,
// removal or cut through the functions above, AppendToFile included) fails as on a full disk;
// 0 turns it off. Answers how many changes were made since the last call.
int FailFileChangeAfter(int n);

}  // namespace nv
