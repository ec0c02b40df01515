#pragma once
// Runs the built program as a child process the way a script would: no display, its own
// working folder, output captured.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nv::test {

struct CliRun {
    int exitCode = -1;  // -1 when the child did not exit normally (a crash)
    std::string out;
    std::string err;
};

// Runs notavista with `args` in `folder`, with DISPLAY and WAYLAND_DISPLAY unset.
CliRun RunNotavista(const std::vector<std::string>& args, const std::filesystem::path& folder);
// The same for another program of the build.
CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& folder);

// The lines of a captured output ("a\nb\n" has two).
std::vector<std::string> Lines(const std::string& text);

std::vector<uint8_t> FileBytes(const std::filesystem::path& path);

// A fresh empty folder, removed when the fixture ends.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace nv::test
