// The generator, the clock's formatting and text to number.
#include <RuntimeError.h>
#include <Services.h>

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace rt;

TEST(RandomGenerator, NumbersLieInTheUnitIntervalOnA24BitGrid) {
    RandomGenerator g;
    g.reseed(0.5);
    for (int i = 0; i < 100000; ++i) {
        const float x = g.next();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        // 16777216 is 2^24: x times it is a whole number exactly when x is a multiple of 2^-24, so
        // each of the 100000 draws must lie on that grid.
        const float scaled = x * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled));
    }
}

TEST(RandomGenerator, AReseedMixesIntoTheStateInsteadOfReplacingIt) {
    // Two starts whose first seeds differ but whose second seeds (the current second) agree
    // must not deal alike.
    RandomGenerator a, b;
    a.reseed(0.5000001);
    b.reseed(0.5000002);
    a.reseed(17);
    b.reseed(17);
    // Both the state and the first draw must differ, so a chance match of one draw cannot hide
    // states that ended up alike.
    EXPECT_NE(a.state(), b.state());
    EXPECT_NE(a.next(), b.next());
}

TEST(RandomGenerator, TheSameSeedsGiveTheSameSequence) {
    RandomGenerator a, b;
    // Both generators get the same two seeds in the same order; only then may their sequences be
    // required to agree.
    for (RandomGenerator* g : {&a, &b}) {
        g->reseed(0.25);
        g->reseed(42);
    }
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.next(), b.next());
}

TEST(RandomGenerator, DrawsOfAHundredAreEvenlySpread) {
    RandomGenerator g;
    g.reseed(0.123);
    constexpr int Draws = 1'000'000;
    std::array<int, 100> counts{};
    for (int i = 0; i < Draws; ++i)
        ++counts[static_cast<size_t>(std::floor(static_cast<double>(g.next()) * 100.0))];
    double chi2 = 0;
    for (int c : counts)
        chi2 += (c - Draws / 100.0) * (c - Draws / 100.0) / (Draws / 100.0);
    // 99 degrees of freedom: the 0.1 % critical value is 148.2.
    EXPECT_LT(chi2, 148.2);
}

namespace {
// The standard services reading a clock that the test sets.
struct ClockAt : Services {
    // Left invalid until a test sets it; each test below writes it before any read.
    QTime now;
    QTime currentTime() override { return now; }
};
} // namespace

TEST(Services, FormatsTheSecondWithoutALeadingZero) {
    const struct {
        QTime time;
        const char* text;
    } cases[] = {{QTime(12, 34, 0), "0"},        {QTime(12, 34, 5), "5"},  {QTime(12, 34, 9, 999), "9"},
                 {QTime(12, 34, 10), "10"},      {QTime(0, 0, 0), "0"},    {QTime(23, 59, 59, 999), "59"},
                 {QTime(7, 1, 31, 500), "31"}};
    ClockAt clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString("hh:mm:ss.zzz").toStdString());
        clock.now = c.time;
        // The seconds come from the overridden clock, unpadded and with milliseconds dropped, not
        // rounded: 12:34:09.999 gives "9", not "10".
        EXPECT_EQ(clock.formatNow("s"), c.text);
    }
}

TEST(Services, TheTimeOfDayIsTheFractionOfTheDayOnTheClock) {
    const struct {
        QTime time;
        double fraction;
    } cases[] = {{QTime(0, 0, 0), 0.0}, {QTime(6, 0, 0), 0.25}, {QTime(12, 0, 0), 0.5}, {QTime(18, 0, 0), 0.75},
                 {QTime(23, 59, 59, 999), 86'399'999 / 86'400'000.0}};
    ClockAt clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time.toString("hh:mm:ss.zzz").toStdString());
        clock.now = c.time;
        // The fraction is milliseconds since midnight over 86400000: 06:00:00 is 21600000 ms,
        // giving 0.25; the last moment of the day stays below 1.
        EXPECT_DOUBLE_EQ(clock.timeOfDay(), c.fraction);
        EXPECT_LT(clock.timeOfDay(), 1.0);
    }
}

TEST(Services, AnUnknownFormatPatternFails) {
    try {
        // The standard services reject the pattern with error 5.
        services().formatNow("hh:nn");
        FAIL() << "no failure";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(Services, TimeOfDayIsAFractionOfTheDay) {
    // The real clock is read here, so only the range can be checked.
    const double t = services().timeOfDay();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 1.0);
}

TEST(Services, TextToNumberReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0", 0}, {"7", 7}, {"59", 59}, {" 12", 12}, {"3.5", 3.5}, {"-4", -4},
                 {"12abc", 12}, {"", 0}, {"abc", 0}, {"1.2.3", 1.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the leading number counts: a leading blank is skipped, "12abc" gives 12, "1.2.3"
        // gives 1.2, and an empty or non-numeric text gives 0.
        EXPECT_DOUBLE_EQ(services().val(c.text), c.value);
    }
}

TEST(Services, ATestDoubleTakesThePlaceOfTheStandardServices) {
    struct Fixed : Services {
        double timeOfDay() override { return 0.75; }
    } fixed;
    setServices(&fixed);
    EXPECT_EQ(services().timeOfDay(), 0.75);
    setServices(nullptr);
    // setServices(nullptr) must bring back the standard services, checked by their address.
    EXPECT_NE(&services(), &fixed);
}
