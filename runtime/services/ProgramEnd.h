// The immediate end of the program: the process ends at once with status 0. None of the
// program's own code runs on the way out (no window is unloaded, no destructor runs), and
// the program leaves nothing behind. Tests put a stand-in of their own in its place.
#pragma once

#include <functional>

namespace rt {

// Ends the program; returns only when a stand-in is installed.
void endProgram();
// Installs a stand-in for the end of the program; an empty one restores the real end.
void setProgramEnd(std::function<void()> replacement);

} // namespace rt
