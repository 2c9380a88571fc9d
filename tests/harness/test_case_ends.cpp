// How a test program counts its cases: a case passes only when it ran to its end. One that
// fails, crashes, or ends the whole process with status 0 in its middle (as the game's end of
// the program does) makes the program fail; and no file of the watch is left behind.
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

struct CaseEnd {
    const char* name;
    bool passes;
    const char* says; // what the program must say, or nullptr
};

void PrintTo(const CaseEnd& c, std::ostream* os) {
    *os << c.name;
}

class HowACaseEnds : public ::testing::TestWithParam<CaseEnd> {};

} // namespace

TEST_P(HowACaseEnds, TheProgramPassesOnlyWhenTheCaseRanToItsEnd) {
    const CaseEnd& c = GetParam();
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This program's own watch must not be handed down: the program run here keeps its own.
    environment.remove(QStringLiteral("TEST_PREMATURE_EXIT_FILE"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(MORVELLE_CASE_ENDS), {QStringLiteral("--gtest_filter=Ending.") + c.name});
    ASSERT_TRUE(program.waitForFinished(60000));
    const std::string output = program.readAll().toStdString();

    const bool passed = program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    EXPECT_EQ(passed, c.passes) << output;
    if (c.says) {
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
    const QStringList watches =
        QDir(temporary.path()).entryList({QStringLiteral("morvelle-test-*")}, QDir::Files);
    EXPECT_TRUE(watches.isEmpty()) << "left behind: " << watches.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ending, HowACaseEnds,
    ::testing::Values(CaseEnd{"RunsToItsEnd", true, "[  PASSED  ] 1 test."},
                      CaseEnd{"FailsAnExpectation", false, "[  FAILED  ] Ending.FailsAnExpectation"},
                      CaseEnd{"EndsTheProgramInTheMiddle", false, "before its tests had run to their end"},
                      CaseEnd{"ExitsWithStatusZeroInTheMiddle", false, nullptr},
                      CaseEnd{"Aborts", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
