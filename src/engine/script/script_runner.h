#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/runtime/runtime.h"

namespace Engine {

/// Carries out script lines one at a time. Whoever steps the frames drives it:
///
///     runner.Begin("tap Menu/Play");
///     while (runner.IsBusy()) {
///         runtime.Advance(seconds);
///     }
///     if (const auto& reason = runner.GetFailure()) { ... }
class ScriptRunner final : public Subsystem {
public:
    void Begin(std::string_view line);
    bool IsBusy() const;
    /// Why the last line failed, if it did.
    const std::optional<std::string>& GetFailure() const { return _failure; }

    /// Keeps the runner busy for that much unscaled time. Unlike a routine's wait, this also ends in the background.
    void Rest(double seconds);

private:
    Routine Run(std::string text);

    RoutineHandle _command;
    double _restEnd = 0;
    std::optional<std::string> _failure;
};

}  // namespace Engine
