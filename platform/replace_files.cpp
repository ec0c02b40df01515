#include "platform/replace_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/file_descriptor.h"

namespace nv {

namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows before it calls it a loop.
constexpr int kMaxLinks = 40;

std::string CauseOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "書き込みが許可されていません。";
        case EROFS:
            return "読み取り専用のファイルシステムです。";
        case ENOSPC:
        case EDQUOT:
            return "ディスクの空きが足りません。";
        case ENOENT:
            return "フォルダーがありません。";
        case ENOTDIR:
            return "パスの途中にフォルダーでないものがあります。";
        case EISDIR:
            return "同じ名前のフォルダーがあります。";
        case ENAMETOOLONG:
            return "名前が長すぎます。";
        case ELOOP:
            return "シンボリックリンクが循環しています。";
        default:
            return std::strerror(error);
    }
}

// The file `path` stands for, every link on the way followed; nullopt (errno set) when a link
// cannot be read or the links go round.
std::optional<std::string> FollowLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        fs::path target = fs::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        if (target.is_relative()) target = fs::path(path).parent_path() / target;
        path = target.string();
    }
    errno = ELOOP;
    return std::nullopt;
}

// A hidden name beside `path` for mkstemp: ".<name><tag>XXXXXX" in the same folder, so that a
// rename onto `path` never crosses file systems.
std::string SiblingPattern(const std::string& path, std::string_view tag) {
    const fs::path target(path);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    return (folder / ("." + target.filename().string() + std::string(tag) + "XXXXXX")).string();
}

// Keeps the old file under a second name while the set is renamed: a hard link leaves the file
// in place; where the file system has none, the file is moved aside. Empty (errno set) when
// neither works.
std::string KeepOldFile(const std::string& path, bool& movedAside) {
    std::string name = SiblingPattern(path, ".old");
    FileDescriptor reserved(::mkstemp(name.data()));
    if (!reserved.Valid()) return {};
    reserved.Close();
    ::unlink(name.c_str());
    movedAside = false;
    if (::link(path.c_str(), name.c_str()) == 0) return name;
    movedAside = true;
    if (::rename(path.c_str(), name.c_str()) == 0) return name;
    return {};
}

}  // namespace

PendingReplacement::PendingReplacement(std::span<const FileContent> files) {
    targets_.reserve(files.size());
    for (const FileContent& file : files) targets_.push_back({.shownPath = file.path});
    Prepare(files);
}

void PendingReplacement::Prepare(std::span<const FileContent> files) {
    for (size_t i = 0; i < files.size(); ++i) {
        Target& target = targets_[i];
        const std::optional<std::string> followed =
            files[i].path.empty() ? std::nullopt : FollowLinks(files[i].path);
        if (!followed) return Fail(i, files[i].path.empty() ? ENOENT : errno);
        target.path = *followed;

        struct stat info {};
        mode_t mode = NewFileMode();
        if (::lstat(target.path.c_str(), &info) == 0) {
            target.existed = true;
            if (S_ISDIR(info.st_mode)) return Fail(i, EISDIR);
            if (!S_ISREG(info.st_mode)) return Fail(i, "通常のファイルではありません。");
            // Checked by its bits as well: root may write anything, and would otherwise replace
            // a file every user is kept from changing.
            if ((info.st_mode & 0222) == 0) return Fail(i, "読み取り専用のファイルです。");
            if (::access(target.path.c_str(), W_OK) != 0) return Fail(i, errno);
            mode = info.st_mode & 07777;
        } else if (errno != ENOENT) {
            return Fail(i, errno);
        }

        std::string temporary = SiblingPattern(target.path, "");
        FileDescriptor out(::mkstemp(temporary.data()));
        if (!out.Valid()) {
            const int error = errno;
            // Some folders take no new files at all (/proc): not a missing folder.
            std::error_code ignored;
            if (error == ENOENT && fs::is_directory(fs::path(temporary).parent_path(), ignored))
                return Fail(i, "このフォルダーにはファイルを作れません。");
            return Fail(i, error);
        }
        target.temporary = temporary;
        if (::fchmod(out.Get(), mode) != 0 || !WriteAll(out.Get(), files[i].bytes) ||
            ::fsync(out.Get()) != 0 || !out.Close())
            return Fail(i, errno);
    }
}

PendingReplacement::~PendingReplacement() { RemoveTemporaries(); }

ReplaceOutcome PendingReplacement::Commit() {
    if (!outcome_.Ok()) return outcome_;
    size_t renamed = 0;
    int error = 0;
    for (; renamed < targets_.size(); ++renamed) {
        Target& target = targets_[renamed];
        // The last file needs no way back: nothing after it can fail.
        const bool last = renamed + 1 == targets_.size();
        bool movedAside = false;
        if (target.existed && !last) {
            target.backup = KeepOldFile(target.path, movedAside);
            if (target.backup.empty()) {
                error = errno;
                break;
            }
        }
        if (::rename(target.temporary.c_str(), target.path.c_str()) != 0) {
            error = errno;
            if (movedAside)
                ::rename(target.backup.c_str(), target.path.c_str());
            else if (!target.backup.empty())
                ::unlink(target.backup.c_str());
            target.backup.clear();
            break;
        }
        target.temporary.clear();
    }
    if (renamed < targets_.size()) {
        for (size_t i = 0; i < renamed; ++i) {
            const Target& target = targets_[i];
            if (!target.backup.empty())
                ::rename(target.backup.c_str(), target.path.c_str());
            else
                ::unlink(target.path.c_str());  // it is ours: there was no file before
        }
        Fail(renamed, error);
        return outcome_;
    }
    for (Target& target : targets_)
        if (!target.backup.empty()) ::unlink(target.backup.c_str());
    return outcome_;
}

void PendingReplacement::Fail(size_t index, int error) { Fail(index, CauseOf(error)); }

void PendingReplacement::Fail(size_t index, std::string_view cause) {
    outcome_.failed = int(index);
    outcome_.reason = targets_[index].shownPath + ": " + std::string(cause);
    RemoveTemporaries();
}

void PendingReplacement::RemoveTemporaries() {
    for (Target& target : targets_) {
        if (!target.temporary.empty()) ::unlink(target.temporary.c_str());
        target.temporary.clear();
    }
}

ReplaceOutcome ReplaceFiles(std::span<const FileContent> files) {
    PendingReplacement pending(files);
    if (!pending.Prepared().Ok()) return pending.Prepared();
    return pending.Commit();
}

}  // namespace nv
