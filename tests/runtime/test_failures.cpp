// Skip-and-continue and control arrays: what is absorbed, what is not, and what fails.
#include <ControlArray.h>
#include <ResumeNext.h>
#include <Subscript.h>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace rt;

// resumeNext returns false when the callable threw a RuntimeError and true when it finished, and
// nothing after the throw runs.
TEST(ResumeNext, AbsorbsARunTimeFailureAndReportsIt) {
    int after = 0;
    EXPECT_FALSE(resumeNext([&] {
        throw RuntimeError::overflow();
        after = 1; // never reached: the rest of the statement is abandoned
    }));
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(resumeNext([&] { after = 2; }));
    EXPECT_EQ(after, 2);
}

// Only RuntimeError is absorbed; any other exception passes through resumeNext to the caller.
TEST(ResumeNext, LetsOtherExceptionsThrough) {
    EXPECT_THROW(resumeNext([] { throw std::logic_error("a fault of the program"); }), std::logic_error);
}

// resumeTest counts a condition that throws a RuntimeError as true; otherwise it returns the
// condition's own result.
TEST(ResumeNext, AFailingTestRunsTheGuardedStatement) {
    EXPECT_TRUE(resumeTest([]() -> bool { throw RuntimeError::typeMismatch(); }));
    EXPECT_FALSE(resumeTest([] { return false; }));
    EXPECT_TRUE(resumeTest([] { return true; }));
}

// For 16 elements the valid indexes are 0 to 15; -1, 16 and 99 each throw error 9.
TEST(Subscript, AnIndexOutsideTheArrayFailsWithError9) {
    std::array<std::int16_t, 16> a{};
    element(a, 15) = 2;
    EXPECT_EQ(a[15], 2);
    for (int bad : {-1, 16, 99}) {
        SCOPED_TRACE(bad);
        try {
            element(a, bad);
            FAIL() << "no failure";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 9);
            EXPECT_EQ(e.description(), "Subscript out of range");
        }
    }
}

// Only indexes given to add exist; asking for 4, which was never added, throws error 340 with the
// index in its description.
TEST(ControlArray, AMissingMemberFailsWithError340) {
    int member = 7;
    ControlArray<int> array;
    array.add(3, &member);
    EXPECT_EQ(&array[3], &member);
    try {
        array[4];
        FAIL() << "no failure";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 340);
        EXPECT_EQ(e.description(), "Control array element '4' doesn't exist");
    }
}
