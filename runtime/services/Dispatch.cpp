/*
 * Writes the single standard-error line for a failure that escaped a handler, naming the handler;
 * a run-time error also gives its error number.
 */
#include "Dispatch.h"

#include <cstdio>

namespace rt {

void reportUncaught(const QString& handler, const RuntimeError& error) {
    std::fprintf(stderr, "morvelle: run-time error %d in %s: %s\n", error.number(), qPrintable(handler),
                 error.what());
}

void reportUncaught(const QString& handler, const std::exception& error) {
    std::fprintf(stderr, "morvelle: failure in %s: %s\n", qPrintable(handler), error.what());
}

} // namespace rt
