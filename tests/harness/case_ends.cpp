// Cases that end in each way a case can end, for the test of how a test program counts them.
// This program is no test of its own: test_case_ends runs its cases one at a time.
#include <ProgramEnd.h>

#include <cstdlib>
#include <gtest/gtest.h>

TEST(Ending, RunsToItsEnd) {
    SUCCEED();
}

TEST(Ending, FailsAnExpectation) {
    EXPECT_EQ(1 + 1, 3);
}

// The game's own end of the program, reached by a test that should have met a double.
TEST(Ending, EndsTheProgramInTheMiddle) {
    rt::endProcessAtOnce();
}

TEST(Ending, ExitsWithStatusZeroInTheMiddle) {
    std::exit(0);
}

TEST(Ending, Aborts) {
    std::abort();
}
