// Skip-and-continue: a handler in this mode runs its statements one by one, and a statement
// that fails is abandoned and the next one runs. Each statement of such a handler is wrapped
// in resumeNext(), so the unit that may be skipped stands visible in the code.
#pragma once

#include "RuntimeError.h"

#include <utility>

namespace rt {

// Runs one statement; a run-time failure in it is absorbed. Returns whether it completed.
template <typename Statement> bool resumeNext(Statement&& statement) {
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// Evaluates the test of an If or a loop in the same mode: when the test itself fails,
// the statement it guards runs next, as though the test had held.
template <typename Test> bool resumeTest(Test&& test) {
    try {
        return static_cast<bool>(std::forward<Test>(test)());
    } catch (const RuntimeError&) {
        return true;
    }
}

} // namespace rt
