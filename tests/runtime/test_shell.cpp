// The shell program launcher: how a command line is split, that the program gets its
// argument exactly as written (no shell reads it), that the launch does not wait and leaves
// no zombie, that "start.exe" is the desktop's opener, the failures, and that the launch
// goes through the services in force.
#include <RuntimeError.h>
#include <Services.h>
#include <Shell.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

using namespace rt;

namespace {

// A program that writes its argument and its process id beside itself, then stays until it
// is released, so a test can see that the launch did not wait for it.
void writeRecorder(const QString& path) {
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Absolute paths, since a test may leave PATH without the usual folders; it lets go of
    // the test's output and ends also when its folder is removed.
    script.write("#!/bin/sh\n"
                 "exec >/dev/null 2>&1 </dev/null\n"
                 "printf '%s' \"$1\" > \"$0.arg.part\"\n"
                 "/bin/mv \"$0.arg.part\" \"$0.arg\"\n"
                 "printf '%s' \"$$\" > \"$0.pid\"\n"
                 "while [ -e \"$0\" ] && [ ! -e \"$0.release\" ]; do /bin/sleep 0.05; done\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray waitForFile(const QString& path) {
    const bool written = QTest::qWaitFor([&] { return QFile::exists(path); }, 20000);
    if (!written)
        return "(never written)";
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void release(const QString& recorder) {
    QFile f(recorder + ".release");
    f.open(QIODevice::WriteOnly);
}

// The state letter and the parent of a process, from /proc.
struct ProcStat {
    char state = '?';
    pid_t parent = -1;
};
ProcStat procStat(pid_t pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = f.readAll();
    // "pid (name) S ppid ...": the name may hold blanks, so read after its closing bracket.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const QByteArray state = fields.value(0);
    return {state.isEmpty() ? '?' : state[0], static_cast<pid_t>(fields.value(1).toInt())};
}

// Children of this process that have ended but were never reaped.
QList<pid_t> zombieChildren() {
    QList<pid_t> zombies;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        const ProcStat s = procStat(pid);
        if (s.parent == getpid() && s.state == 'Z')
            zombies.append(pid);
    }
    return zombies;
}

// Sets PATH for the life of a test and restores it afterwards.
struct PathScope {
    QByteArray saved = qgetenv("PATH");
    explicit PathScope(const QByteArray& path) { qputenv("PATH", path); }
    ~PathScope() { qputenv("PATH", saved); }
};

} // namespace

TEST(ShellCommandLine, SplitsIntoTheProgramAndOneArgument) {
    const struct {
        const char* line;
        const char* program;
        QStringList arguments;
    } cases[] = {
        {"start.exe mailto:a@example.org?subject=Snapwell",
         "start.exe",
         {"mailto:a@example.org?subject=Snapwell"}},
        {"start.exe http://www.example.org/a b.html", "start.exe", {"http://www.example.org/a b.html"}},
        {"  prog \t  rest of it ", "prog", {"rest of it "}},
        {"prog", "prog", {}},
        {"prog   ", "prog", {}},
        {"/bin/x $(true);a&b|c 'd' \"e\"", "/bin/x", {"$(true);a&b|c 'd' \"e\""}},
        {"", "", {}},
        {"   ", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ShellCommand command = splitCommandLine(QString::fromUtf8(c.line));
        EXPECT_EQ(command.program, QString::fromUtf8(c.program));
        EXPECT_EQ(command.arguments, c.arguments);
    }
}

TEST(ShellCommandLine, StartExeIsTheDesktopsOpenerAndOtherProgramsThemselves) {
    EXPECT_EQ(hostProgram("start.exe"), "xdg-open");
    EXPECT_EQ(hostProgram("START.EXE"), "xdg-open");
    EXPECT_EQ(hostProgram("/usr/bin/env"), "/usr/bin/env");
    EXPECT_EQ(hostProgram("start"), "start");
}

TEST(ShellLauncher, StartsTheProgramWithItsArgumentAsWrittenWithoutWaitingOrAZombie) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString recorder = dir.filePath("recorder");
    writeRecorder(recorder);
    // Characters a shell would act on reach the program untouched.
    const QString argument = QStringLiteral("http://x/$(touch %1/hit);a&b|c>%1/out 'q' *").arg(dir.path());

    const double task = Shell(recorder + ' ' + argument, ShellHide);

    EXPECT_EQ(waitForFile(recorder + ".arg"), argument.toUtf8());
    const pid_t pid = static_cast<pid_t>(task);
    EXPECT_EQ(static_cast<double>(pid), task) << "the task number is a whole process id";
    EXPECT_EQ(waitForFile(recorder + ".pid").toInt(), pid) << "the task number is the started program's";
    EXPECT_EQ(kill(pid, 0), 0) << "the launch returned while the program still runs";
    EXPECT_NE(procStat(pid).parent, getpid()) << "the program is not left as the game's child to reap";
    EXPECT_TRUE(zombieChildren().isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("hit")));
    EXPECT_FALSE(QFile::exists(dir.filePath("out")));
    release(recorder);
}

TEST(ShellLauncher, StartExeOpensTheAddressWithTheDesktopsOpener) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeRecorder(dir.filePath("xdg-open"));
    const PathScope path(dir.path().toUtf8());

    const double task = Shell("start.exe mailto:someone@example.org?subject=Snapwell", ShellHide);

    EXPECT_GT(task, 0);
    EXPECT_EQ(waitForFile(dir.filePath("xdg-open.arg")), "mailto:someone@example.org?subject=Snapwell");
    release(dir.filePath("xdg-open"));
}

TEST(ShellLauncher, AProgramThatCannotBeStartedFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile notExecutable(dir.filePath("plain"));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.write("#!/bin/sh\n");
    notExecutable.close();
    const PathScope path(dir.path().toUtf8()); // no xdg-open on this PATH

    const struct {
        QString line;
        int number;
    } cases[] = {
        {dir.filePath("missing") + " x", 53},
        {dir.filePath("plain") + " x", 53},
        {dir.path() + " x", 53},
        {"start.exe http://www.example.org/", 53},
        {"", 5},
        {"   ", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        try {
            Shell(c.line, ShellHide);
            ADD_FAILURE() << "started";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
        }
    }
    EXPECT_TRUE(zombieChildren().isEmpty());
}

TEST(ShellLauncher, InstalledServicesTakeTheShellCalls) {
    struct Recording : Services {
        QStringList lines;
        QList<int> styles;
        double shell(const QString& line, int style) override {
            lines.append(line);
            styles.append(style);
            return 7;
        }
    } recording;
    setServices(&recording);
    const double task = Shell("start.exe x", ShellHide);
    setServices(nullptr);
    EXPECT_EQ(task, 7);
    EXPECT_EQ(recording.lines, QStringList{"start.exe x"});
    EXPECT_EQ(recording.styles, QList<int>{0});
    EXPECT_NE(&services(), &recording);
    // The standard launcher is back: it refuses a line that names no program.
    try {
        Shell("", ShellHide);
        ADD_FAILURE() << "the removed services took the call";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_EQ(recording.lines.size(), 1);
}
