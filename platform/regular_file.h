#pragma once
// Files that come from outside (pictures, side files, library files) are read only when they
// are regular files: a FIFO would hold the program until someone writes to it, and a device may
// never end. The file is opened without waiting, and checked before a byte is read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nv {

class RegularFile {
  public:
    // nullopt when the path names nothing, something other than a regular file, or a file we
    // may not read.
    static std::optional<RegularFile> Open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    uint64_t Size() const { return size_; }
    // The open descriptor, for a reader that streams from it; still owned here.
    int Descriptor() const { return fd_; }
    // `count` bytes from `offset`; nullopt when the file holds fewer or reading fails.
    std::optional<std::vector<uint8_t>> Read(uint64_t offset, size_t count) const;
    // The first bytes of the file, fewer when it is shorter.
    std::vector<uint8_t> Head(size_t count) const;

  private:
    RegularFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    uint64_t size_ = 0;
};

}  // namespace nv
