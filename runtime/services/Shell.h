// The shell program launcher: starts a program named by a command line and hands back its
// task number at once, without waiting for it. No shell reads the line, so nothing in it
// can change which program runs or what it is given. "start.exe", the classic desktop's
// document starter, is the desktop's own opener here (xdg-open): given a mailto or http
// address it opens the user's mail program or browser.
#pragma once

#include <QString>
#include <QStringList>

namespace rt {

// The window style a program is started with. The desktop's opener decides how the window
// of the program it opens shows, so the style is taken and passed on but has no effect here.
enum ShellWindowStyle : int { ShellHide = 0 };

// A command line split into its program and the one argument that follows it.
struct ShellCommand {
    QString program;
    QStringList arguments; // empty, or the rest of the line as one argument
};

// The program is everything up to the first blank; the rest, after the blanks that separate
// it, is its one argument, taken as it stands. Leading blanks are passed over.
ShellCommand splitCommandLine(const QString& commandLine);

// The program of this system that stands for a program the command line names.
QString hostProgram(const QString& program);

// The real launch, which the standard services make: starts the program of the command line
// with its argument, detached, and returns its process id. Fails as Services::shell says.
double startProgram(const QString& commandLine);

// Shell(command line, window style), as handlers call it: a launch through the services in
// force, so that a test's double can take the command instead.
double Shell(const QString& commandLine, int windowStyle);

} // namespace rt
