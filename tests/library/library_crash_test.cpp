// Processes killed at random moments while they change a library, and two processes changing
// one library at once: every library left behind is whole, and holds the old or the new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "library/library_changes.h"
#include "library/library_check.h"
#include "library/library_reading.h"
#include "tests/library/library_fixture.h"

namespace nv {
namespace {

constexpr int kBaseCount = 50;

class LibraryCrash : public test::LibraryFixture {
  protected:
    // Runs `work` in a child process; the child never returns into the test.
    pid_t Spawn(const std::function<void()>& work) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            work();
            ::_exit(0);
        }
        return pid;
    }
    static int ExitCode(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(LibraryCrash, AKillAtAnyMomentLeavesTheOldOrTheNewLibrary) {
    const LibraryFiles files = Files();
    std::vector<test::SymbolToRegister> symbols;
    for (int n = 0; n < 8; ++n) symbols.push_back(Sample(n));
    for (int n = 0; n < kBaseCount; ++n) {
        const auto& s = symbols[size_t(n % 8)];
        ASSERT_TRUE(RegisterSymbol(files, s.record, s.bitmap).done);
    }
    const unsigned seed = std::random_device{}();
    std::cout << "crash test seed " << seed << std::endl;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The child keeps the count at 50 or 51: it registers on 50 and deletes a random entry on 51.
    auto changeForever = [&files, &symbols](unsigned childSeed) {
        std::mt19937 childRandom(childSeed);
        for (;;) {
            const LibraryView view = ViewLibrary(files);
            if (view.index.entries.size() == kBaseCount) {
                const auto& s = symbols[childRandom() % symbols.size()];
                RegisterSymbol(files, s.record, s.bitmap);
            } else {
                DeleteLibraryEntry(files, int(childRandom() % (kBaseCount + 1)));
            }
        }
    };
    for (int trial = 0; trial < 300; ++trial) {
        const unsigned childSeed = unsigned(random());
        const pid_t child = Spawn([&] { changeForever(childSeed); });
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        ::kill(child, SIGKILL);
        ExitCode(child);

        RecoverLibrary(files);
        const std::vector<std::string> faults = CheckLibrary(files);
        const size_t count = ViewLibrary(files).index.entries.size();
        // After the recovery only bytes an interrupted registration appended may remain, and
        // the next change cuts them: the check allows nothing else.
        for (const std::string& fault : faults)
            EXPECT_NE(fault.find("続いていません"), std::string::npos)
                << "trial " << trial << ": " << fault;
        EXPECT_TRUE(count == kBaseCount || count == kBaseCount + 1) << "trial " << trial;
        if (HasFailure()) break;
    }
    // The next change cuts what an interrupted registration left, and all is sound.
    const LibraryView view = ViewLibrary(files);
    ASSERT_TRUE(view.index.entries.size() == kBaseCount
                    ? RegisterSymbol(files, symbols[0].record, symbols[0].bitmap).done
                    : DeleteLibraryEntry(files, 0).done);
    EXPECT_EQ(CheckLibrary(files), std::vector<std::string>{});
}

TEST_F(LibraryCrash, TwoProcessesRegisteringAtOnceLoseNothing) {
    const LibraryFiles files = Files();
    const test::SymbolToRegister a = Sample(0), b = Sample(1);
    auto registerFifty = [&files](const test::SymbolToRegister& s) {
        for (int n = 0; n < 50; ++n)
            if (!RegisterSymbol(files, s.record, s.bitmap).done) ::_exit(1);
    };
    const pid_t first = Spawn([&] { registerFifty(a); });
    const pid_t second = Spawn([&] { registerFifty(b); });
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_EQ(ExitCode(second), 0);
    EXPECT_EQ(CheckLibrary(files), std::vector<std::string>{});
    const LibraryView view = ViewLibrary(files);
    ASSERT_EQ(view.index.entries.size(), 100u);
    int fromA = 0;
    for (int n = 0; n < 100; ++n) {
        const std::optional<SymbolRecord> stored = ReadLibrarySymbol(files, view, n);
        ASSERT_TRUE(stored);
        fromA += stored->kind == a.record.kind ? 1 : 0;
    }
    EXPECT_EQ(fromA, 50);
}

}  // namespace
}  // namespace nv
