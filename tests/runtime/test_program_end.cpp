// The immediate end of the program: status 0 at once, none of the program's own code on the
// way out, what was written still written; and that the end goes through the services in
// force, so that a test's double takes its place.
#include <ProgramEnd.h>
#include <Services.h>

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

TEST(ProgramEndDeathTest, InstalledServicesTakeTheEndsPlaceUntilTheyAreRemoved) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Counting : rt::Services {
        int ends = 0;
        void endProgram() override { ++ends; }
    } counting;
    rt::setServices(&counting);
    rt::endProgram();
    rt::endProgram();
    rt::setServices(nullptr);
    EXPECT_EQ(counting.ends, 2);
    // Removed, they leave the real end in force again.
    EXPECT_EXIT((rt::endProgram(), std::exit(3)), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(counting.ends, 2);
}
