/*
 * Runs one script line as a routine and records why it failed. An unknown command or an exception
 * ends up in `_failure` and does not leave the routine; blank lines and comments simply finish.
 * The runner stays busy while the routine runs or a rest is left.
 */
#include "engine/script/script_runner.h"

#include "engine/runtime/time.h"
#include "engine/script/script_command.h"

namespace Engine {

void ScriptRunner::Begin(std::string_view line) {
    _failure.reset();
    _command = StartRoutine(Run(std::string(line)));
    // A routine's wait would not end while paused, so it is stopped here. `foreground` passes, as
    // it lifts the pause before it waits.
    if (_command.IsRunning() && Runtime::IsPaused()) {
        _command.Stop();
        _failure = "the application is in the background";
    }
}

bool ScriptRunner::IsBusy() const {
    if (_command.IsRunning()) {
        return true;
    }
    const double restLeft = _restEnd - Time::Unscaled();
    if (restLeft > 0) {
        Runtime::RequestFrame(restLeft);
    }
    return restLeft > 0;
}

void ScriptRunner::Rest(double seconds) {
    // Without the allowance, rounding in the sum of the frames could add one.
    constexpr double Allowance = 1e-6;
    // `wait 1` at 5 s ends at 5.999999 s.
    _restEnd = Time::Unscaled() + seconds - Allowance;
}

Routine ScriptRunner::Run(std::string text) {
    const ScriptLine line(text);
    if (line.GetCommand().empty()) {
        co_return;
    }
    const ScriptCommand* command = ScriptCommand::Find(line.GetCommand());
    if (!command) {
        _failure = "unknown command";
        co_return;
    }
    try {
        co_await command->Run(line);
    } catch (const std::exception& error) {
        _failure = error.what();
    }
}

}  // namespace Engine
