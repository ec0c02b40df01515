/*
 * Launches a built program as a child process with posix_spawn, sends its standard output and
 * error into files inside the given folder, waits for it, and returns its exit code with the
 * captured text. ChildEnvironment filters the test's own variables, and CStrings turns string
 * vectors into the null-terminated pointer arrays posix_spawn reads. Those pointers point into the
 * string vectors, so the vectors must stay alive and unchanged until the spawn call returns.
 * TempFolder makes a fresh folder with mkdtemp and removes it, with everything inside, when it is
 * destroyed.
 */
#include "tests/cli/cli_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

// environ is declared here rather than taken from a header; it holds the parent's variables that
// ChildEnvironment copies.
extern char** environ;

namespace nv::test {

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file leaves the stream failed, so the iterator starts at end and the
    // result is an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The test's environment without a display, so the child must manage without one.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> environment;
    // The environ array ends with a null pointer, which stops the loop.
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        // Each match includes the '=', so a variable such as DISPLAYX is kept.
        if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
            text.starts_with("QT_QPA_PLATFORM="))
            continue;
        environment.emplace_back(text);
    }
    return environment;
}

// The pointers are non-const because posix_spawn takes char* const[]; resizing `strings`
// afterwards would leave them dangling.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    // argv and envp must both end with a null entry.
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

CliRun RunNotavista(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    return RunProgram(NV_NOTAVISTA, args, folder);
}

CliRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& folder) {
    const std::filesystem::path outPath = folder / ".stdout";
    const std::filesystem::path errPath = folder / ".stderr";
    // argv[0] is the program path itself; posix_spawn does not search PATH, so `program` must be a
    // path.
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<std::string> envStrings = ChildEnvironment();
    std::vector<char*> argv = CStrings(argStrings);
    std::vector<char*> envp = CStrings(envStrings);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order inside the child, so these opens happen before the chdir below; a
    // relative folder is still resolved from the test's own working folder. O_TRUNC clears output
    // left by an earlier run in the same folder.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Relative arguments such as "a.sym" resolve against `folder` because the child starts there.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno.
    if (spawned != 0) throw std::runtime_error(std::string("spawn: ") + std::strerror(spawned));

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    CliRun run;
    // A child killed by a signal, for example a segmentation fault, gives -1 here.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadText(outPath);
    run.err = ReadText(errPath);
    // The capture files are removed so the folder afterwards holds only what the program wrote.
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

// getline drops each newline without adding an empty last entry: "a\nb\n" gives {"a", "b"}, and ""
// gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "notavista-cli-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, which needs the writable buffer from data().
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace nv::test
