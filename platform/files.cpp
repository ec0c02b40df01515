#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/data_folder.h"
#include "platform/file_descriptor.h"
#include "platform/regular_file.h"
#include "platform/replace_files.h"
#include "platform/runtime_mode.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::vector<std::vector<std::string>>& Launches() {
    static std::vector<std::vector<std::string>> launches;
    return launches;
}

bool Scripted() { return RuntimeMode() == Mode::Scripted; }

// Test seam of FailFileChangeAfter: the countdown to the change that fails, and the changes
// counted since it was last set.
struct FileChangeFaults {
    int countdown = 0;
    int changes = 0;
};
FileChangeFaults& Faults() {
    static FileChangeFaults faults;
    return faults;
}
// Counts one file change; true when this one is to fail.
bool ChangeFails() {
    FileChangeFaults& faults = Faults();
    ++faults.changes;
    if (faults.countdown <= 0) return false;
    if (--faults.countdown > 0) return false;
    errno = ENOSPC;
    return true;
}

// Tests drive the program in Scripted mode and must not open viewers or editors on the
// machine that runs them, so there a launch is only written down.
bool Launch(const QString& program, const std::vector<std::string>& arguments) {
    if (Scripted()) {
        std::vector<std::string> launch = {program.toStdString()};
        launch.insert(launch.end(), arguments.begin(), arguments.end());
        Launches().push_back(std::move(launch));
        return true;
    }
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return QProcess::startDetached(program, list);
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::exists(path, error) && !fs::is_directory(path, error);
}

bool DeleteFile(const std::string& path) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(path, error)) && ChangeFails()) return false;
    fs::remove(path, error);
    return !fs::exists(fs::symlink_status(path, error));
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file || file->Size() > std::numeric_limits<size_t>::max()) return std::nullopt;
    return file->Read(0, size_t(file->Size()));
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    const FileContent file{path, bytes};
    return ReplaceFiles({&file, 1}).Ok();
}

std::optional<uint64_t> AppendToFile(const std::string& path, std::span<const uint8_t> bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, NewFileMode() | 0600));
    if (!file.Valid()) return std::nullopt;
    off_t start = ::lseek(file.Get(), 0, SEEK_END);
    if (start < 0 || ChangeFails()) return std::nullopt;
    // A record written only in part would make every later offset in the file wrong, so a
    // failed append takes its bytes back.
    if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) {
        [[maybe_unused]] int undone = ::ftruncate(file.Get(), start);
        return std::nullopt;
    }
    if (!file.Close()) return std::nullopt;
    return static_cast<uint64_t>(start);
}

std::string UserDataFolder() {
    const std::string folder = NamedDataFolder();
    if (folder.empty()) return {};
    std::error_code error;
    fs::create_directories(folder, error);
    return WithTrailingSlash(folder);
}

std::string ExecutableFolder() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return WithTrailingSlash(fs::current_path(error).string());
    return WithTrailingSlash(executable.parent_path().string());
}

namespace {

// xdg-open hands the file to its application and ends; when no application takes the file it
// ends at once with an error. Waiting a moment for that end lets the program say so. An opener
// still running after the moment is showing the file (without a desktop, xdg-open runs the
// viewer itself) and is left to run.
bool OpenWithXdgOpen(const QString& opener, const std::string& path) {
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {QString::fromStdString(path)});
    if (!process->waitForStarted()) {
        process->deleteLater();
        return false;
    }
    constexpr int kVerdictMs = 1500;
    if (!process->waitForFinished(kVerdictMs)) return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

}  // namespace

bool ShellOpen(const std::string& path) {
    if (!FileExists(path)) return false;
    QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return Scripted() ? Launch(opener, {path}) : OpenWithXdgOpen(opener, path);
    if (Scripted()) return Launch(QStringLiteral("desktop-default"), {path});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QString found = QStandardPaths::findExecutable(QString::fromStdString(program));
    if (found.isEmpty()) return false;
    return Launch(found, arguments);
}

const std::vector<std::vector<std::string>>& ScriptedLaunches() { return Launches(); }

std::optional<uint64_t> FileSize(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return uint64_t(info.st_size);
}

std::optional<std::vector<uint8_t>> ReadFileRange(const std::string& path, uint64_t start,
                                                  uint64_t end) {
    if (end < start || end > uint64_t(std::numeric_limits<off_t>::max())) return std::nullopt;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) return std::nullopt;
    std::vector<uint8_t> bytes(size_t(end - start));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::pread(file.Get(), bytes.data() + done, bytes.size() - done, off_t(start + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;  // an error, or the file ends before `end`
        done += size_t(got);
    }
    return bytes;
}

bool WriteFileSynced(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty() || ChangeFails()) return false;
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NewFileMode() | 0600));
    if (!file.Valid()) return false;
    const bool ok = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    return file.Close() && ok;
}

bool TruncateFile(const std::string& path, uint64_t size) {
    const std::optional<uint64_t> now = FileSize(path);
    if (!now || size > *now) return false;
    if (size == *now) return true;
    if (ChangeFails()) return false;
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!file.Valid()) return false;
    const bool ok = ::ftruncate(file.Get(), off_t(size)) == 0 && ::fsync(file.Get()) == 0;
    return file.Close() && ok;
}

bool RenameFile(const std::string& from, const std::string& to) {
    if (ChangeFails()) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool SyncFolder(const std::string& folder) {
    if (ChangeFails()) return false;
    FileDescriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.Valid() && ::fsync(dir.Get()) == 0;
}

FileLock::FileLock(const std::string& path) {
    // Close-on-exec: a program started from ours must not keep the lock after we are gone.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    int locked;
    do {
        locked = ::flock(fd_, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

int FailFileChangeAfter(int n) {
    FileChangeFaults& faults = Faults();
    const int changes = faults.changes;
    faults = {n, 0};
    return changes;
}

}  // namespace nv
