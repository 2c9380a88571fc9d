// Test entry point: the QApplication must exist before any widget or picture is made.
//
// A case counts as passed only when the program ran its tests to their end. The game's end of
// the program ends the process at once with status 0; a test that reached it by mistake would
// end in the middle and look passed. So the tests run in a child process, with GoogleTest's
// premature-exit file: GoogleTest creates it before the first test and removes it after the
// last, and a file left behind turns a status 0 into a failure. Where TEST_PREMATURE_EXIT_FILE
// is already set, whoever set it watches the file (or this is that child), and the tests run in
// this process; set it to run them under a debugger.
#include <QApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kPrematureExitFile = "TEST_PREMATURE_EXIT_FILE";

// Ends this process as the child ended: with its status, or by its signal.
[[noreturn]] void endAs(int status) {
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        std::raise(WTERMSIG(status));
        _exit(128 + WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

// Forks; returns in the child, which runs the tests. The parent waits for it and ends as it
// ended, unless it ended with status 0 before its tests had run to their end.
void runTestsInAChild(const char* program) {
    const char* folder = std::getenv("TMPDIR");
    std::string file = std::string(folder && *folder ? folder : "/tmp") + "/morvelle-test-XXXXXX";
    // The file stands until GoogleTest removes it: an end before GoogleTest even started is
    // caught as well.
    const int fd = mkstemp(file.data());
    if (fd < 0) {
        std::fprintf(stderr, "%s: cannot make the file that shows an early end: %s\n", program,
                     std::strerror(errno));
        std::exit(2);
    }
    close(fd);
    setenv(kPrematureExitFile, file.c_str(), 1);
    std::fflush(nullptr);

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "%s: cannot start the tests: %s\n", program, std::strerror(errno));
        unlink(file.c_str());
        std::exit(2);
    }
    if (child == 0) {
        // The tests must not outlive a parent that was stopped (a time-out, say).
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        return;
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "%s: lost the tests: %s\n", program, std::strerror(errno));
            unlink(file.c_str());
            _exit(2);
        }
    }
    const bool endedEarly = access(file.c_str(), F_OK) == 0;
    unlink(file.c_str());
    if (endedEarly && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        std::fprintf(stderr,
                     "%s: the process ended with status 0 before its tests had run to their end "
                     "(something ended the program in the middle of a test): failed\n",
                     program);
        _exit(1);
    }
    endAs(status);
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv(kPrematureExitFile))
        runTestsInAChild(argv[0]);
    // Logic and widget tests run headless unless told otherwise.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
