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

// Never returns to the game's code until the program ends; returns the exit status.
int run(int argc, char** argv, const ProgramDescription& program);

// Prepares what every window needs (font stand-ins); run() calls it, tests may too.
void initialize();

} // namespace rt
