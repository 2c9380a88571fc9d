// The immediate end of the program: the process ends at once with status 0. None of the
// program's own code runs on the way out (no window is unloaded, no destructor runs), and
// the program leaves nothing behind. The end goes through the services in force, so that a
// test's double can take its place.
#pragma once

namespace rt {

// Ends the program through the services in force; returns only into a test whose double
// took the end's place.
void endProgram();

// The real end, which the standard services call.
[[noreturn]] void endProcessAtOnce();

} // namespace rt
