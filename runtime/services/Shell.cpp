#include "Shell.h"

#include "RuntimeError.h"
#include "Services.h"

#include <QProcess>

namespace rt {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

ShellCommand splitCommandLine(const QString& commandLine) {
    qsizetype i = 0;
    while (i < commandLine.size() && isBlank(commandLine[i]))
        ++i;
    const qsizetype start = i;
    while (i < commandLine.size() && !isBlank(commandLine[i]))
        ++i;
    ShellCommand command{commandLine.mid(start, i - start), {}};
    while (i < commandLine.size() && isBlank(commandLine[i]))
        ++i;
    if (i < commandLine.size())
        command.arguments.append(commandLine.mid(i));
    return command;
}

QString hostProgram(const QString& program) {
    // File names on the classic desktop ignore case.
    if (program.compare(QLatin1String("start.exe"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("xdg-open");
    return program;
}

double startProgram(const QString& commandLine) {
    const ShellCommand command = splitCommandLine(commandLine);
    if (command.program.isEmpty())
        throw RuntimeError::invalidProcedureCall();
    // Started detached: the program runs by itself, is not waited for, and is not left as
    // a zombie child of the game when it ends. A program that cannot be executed is reported.
    qint64 pid = 0;
    if (!QProcess::startDetached(hostProgram(command.program), command.arguments, QString(), &pid))
        throw RuntimeError::fileNotFound(command.program);
    return static_cast<double>(pid);
}

double Shell(const QString& commandLine, int windowStyle) {
    return services().shell(commandLine, windowStyle);
}

} // namespace rt
