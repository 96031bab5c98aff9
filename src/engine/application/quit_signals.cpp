/*
 * Turns SIGINT and SIGTERM into a flag that the main loop polls.
 */
#include "engine/application/quit_signals.h"

#include <atomic>
#include <csignal>

namespace Engine {

namespace {

std::atomic<bool> hasQuitSignalArrived = false;

void HandleQuitSignals(void (*handler)(int)) {
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

}  // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers are set, so that a signal arriving right after is not wiped out.
    hasQuitSignalArrived = false;
    HandleQuitSignals([](int) { hasQuitSignalArrived = true; });
}

QuitSignals::~QuitSignals() {
    HandleQuitSignals(SIG_DFL);
}

bool QuitSignals::HasArrived() const {
    return hasQuitSignalArrived;
}

}  // namespace Engine
