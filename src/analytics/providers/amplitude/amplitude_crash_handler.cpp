#include "analytics/providers/amplitude/amplitude_crash_handler.h"

#include "analytics/game_analytics.h"
#include "engine/container/signal_bus.h"
#include "engine/data/hash.h"
#include "engine/data/strings.h"
#include "level/states/game_state_signals.h"
#include "services/analytics/crash/crash_reporter.h"

namespace Game {

void AmplitudeCrashHandler::Initialize() {
    Console::OnMessage().Add(this, &AmplitudeCrashHandler::OnLogMessage);
    // Where only the analytics are composed, no game states come, and so no menu that would start the count anew.
    if (_signalBus->IsDeclared<GameStateChangedSignal>()) {
        _signalBus->Subscribe(this, &AmplitudeCrashHandler::OnGameStateChanged);
    }
}

void AmplitudeCrashHandler::Dispose() {
    Console::OnMessage().Remove(this);
    _signalBus->Unsubscribe(this, &AmplitudeCrashHandler::OnGameStateChanged);
}

void AmplitudeCrashHandler::OnLogMessage(const ConsoleMessage& message) {
    // Warnings and ordinary errors are the game's own business; only what escaped is reported.
    if (message.Level != ConsoleLevel::Exception) {
        return;
    }
    // The engine's messages carry no stack trace of their own.
    const std::string stacktrace;
    const std::string hash = ToUpper(Md5(message.Text + stacktrace));
    if (!_existingErrors.insert(hash).second) {
        return;
    }
    _gameAnalyticsGroup->ExceptionOccured("exception", message.Text, stacktrace, hash);
    _crashReporter->Report({.Type = "exception", .Condition = message.Text, .Stacktrace = stacktrace, .Hash = hash});
}

void AmplitudeCrashHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Menu) {
        _existingErrors.clear();
    }
}

}  // namespace Game
