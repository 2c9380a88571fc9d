#include "ProgramEnd.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace rt {

namespace {

std::function<void()>& installed() {
    static std::function<void()> replacement;
    return replacement;
}

} // namespace

void endProgram() {
    if (const auto& replacement = installed()) {
        replacement();
        return;
    }
    // What was written must still come out; then the process ends without running exit
    // handlers or destructors. The X server lets go of the windows when the connection closes.
    std::fflush(nullptr);
    std::_Exit(0);
}

void setProgramEnd(std::function<void()> replacement) {
    installed() = std::move(replacement);
}

} // namespace rt
