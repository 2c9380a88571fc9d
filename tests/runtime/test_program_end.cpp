// The immediate end of the program: status 0 at once, none of the program's own code on the
// way out, what was written still written; and the stand-in that tests put in its place.
#include <ProgramEnd.h>

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct SaysGoodbye {
    ~SaysGoodbye() { std::fputs("a destructor ran\n", stderr); }
};

void endWithHandlersWaiting() {
    // Standard error fully buffered, so that only the end's own flush brings the line out.
    static char buffer[256];
    std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
    std::atexit([] { std::fputs("an exit handler ran\n", stderr); });
    static SaysGoodbye goodbye;
    std::fputs("written before the end\n", stderr);
    rt::endProgram();
    std::fputs("the end returned\n", stderr);
    std::exit(3);
}

} // namespace

TEST(ProgramEndDeathTest, EndsAtOnceWithStatusZeroRunningNoHandlerOfTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(endWithHandlersWaiting(), ::testing::ExitedWithCode(0), "written before the end\n$");
}

TEST(ProgramEnd, AStandInTakesTheEndsPlaceUntilItIsRemoved) {
    int ends = 0;
    rt::setProgramEnd([&] { ++ends; });
    rt::endProgram();
    rt::endProgram();
    rt::setProgramEnd({});
    EXPECT_EQ(ends, 2);
}
