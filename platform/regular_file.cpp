#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace nv {

std::optional<RegularFile> RegularFile::Open(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        ::close(fd);
        return std::nullopt;
    }
    // Reads from a regular file never wait; the flag is dropped so that nothing reads short.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return RegularFile(fd, uint64_t(info.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::vector<uint8_t>> RegularFile::Read(uint64_t offset, size_t count) const {
    if (offset > size_ || count > size_ - offset) return std::nullopt;
    std::vector<uint8_t> bytes(count);
    size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, count - done, off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        // The file shrank since it was opened: what it claimed is not there.
        if (got <= 0) return std::nullopt;
        done += size_t(got);
    }
    return bytes;
}

std::vector<uint8_t> RegularFile::Head(size_t count) const {
    return Read(0, size_t(std::min<uint64_t>(count, size_))).value_or(std::vector<uint8_t>{});
}

}  // namespace nv
