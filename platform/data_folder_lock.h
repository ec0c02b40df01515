#pragma once
// Keeps a second desktop copy of the program off a data folder the first is using: both would
// share the scratch files, and the first to end would delete the other's. An advisory lock
// (flock) on the file "notavista.lock" in the folder, held for the life of the holder; the
// system releases it when the holder ends, however it ends, so a crash never leaves the folder
// locked. The lock file keeps the holder's process id, for the curious.
#include <string>

namespace nv {

inline constexpr const char* kDataFolderLockName = "notavista.lock";

class DataFolderLock {
  public:
    enum class Outcome {
        Held,    // ours until this object goes
        InUse,   // another process holds the folder
        Failed,  // the lock file cannot be made or opened
    };

    // Tries once, without waiting; the folder must exist. Never changes the file unless the
    // lock was taken.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome State() const { return outcome_; }
    bool Held() const { return outcome_ == Outcome::Held; }

  private:
    void Release();

    int fd_ = -1;
    Outcome outcome_ = Outcome::Failed;
};

}  // namespace nv
