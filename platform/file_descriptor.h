#pragma once
// An open file descriptor owned by a scope, and a write that does not stop half-way: what the
// platform's file writers share.
#include <cstdint>
#include <span>

namespace nv {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports whether the last buffered data reached the disk.
    bool Close();

  private:
    int fd_;
};

// Writes every byte, going on after an interrupted or short write; false (errno set) on failure.
bool WriteAll(int fd, std::span<const uint8_t> bytes);

// Permissions a new file gets from the user's umask (mkstemp alone would make it 0600).
unsigned NewFileMode();

}  // namespace nv
