// Event dispatch: the run time hands each event to its handler and catches whatever escapes
// it, so that a failure never ends the game silently or takes the board with it. It writes
// one line to standard error and the program goes on.
#pragma once

#include "RuntimeError.h"

#include <QString>
#include <exception>
#include <utility>

namespace rt {

void reportUncaught(const QString& handler, const RuntimeError& error);
void reportUncaught(const QString& handler, const std::exception& error);

template <typename Handler> void dispatch(const QString& handlerName, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const RuntimeError& error) {
        reportUncaught(handlerName, error);
    } catch (const std::exception& error) {
        reportUncaught(handlerName, error);
    }
}

} // namespace rt
