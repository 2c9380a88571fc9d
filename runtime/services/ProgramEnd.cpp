#include "ProgramEnd.h"

#include "Services.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

void endProgram() {
    services().endProgram();
}

void endProcessAtOnce() {
    // What was written must still come out; then the process ends without running exit
    // handlers or destructors. The X server lets go of the windows when the connection closes.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace rt
