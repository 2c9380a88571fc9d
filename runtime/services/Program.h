// The program's description, handed to the run time by the entry point: which window starts
// the program. The run time creates it hidden with every control, runs its Load handler,
// shows it, and then hands the events to their handlers until the program ends.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace rt {

class Form;

struct ProgramDescription {
    QString name;
    std::function<std::unique_ptr<Form>()> startupForm;
};

// Never returns to the game's code until the program ends; returns the exit status. The game
// takes no command line: the toolkit is given the program's name alone, so no argument can
// move the window or change how it starts. Where an application object exists already (a
// test), the run time uses it and runs its event loop until something quits it.
int run(const ProgramDescription& program);

// Prepares what every window needs (font stand-ins); run() calls it, tests may too.
void initialize();

} // namespace rt
