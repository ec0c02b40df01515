/*
 * Owns a descriptor until its scope ends, writes a buffer whole, and derives a new file's mode
 * from the umask.
 */
#include "platform/file_descriptor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nv {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileDescriptor::Close() {
    int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(size_t(written));
    }
    return true;
}

unsigned NewFileMode() {
    // Reading the umask means setting it, so it is restored at once; a mask of 022 gives 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace nv
