#pragma once

#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/script/script_line.h"

namespace Engine {

/// A command that scripts can use. It registers itself from any source file, and fails by throwing.
///
///     Routine WinLevel(ScriptLine line) {
///         const double stars = line.Amount(0);
///         ...
///         co_await Until{...};
///     }
///
///     const ScriptCommand winCommand("win", "STARS", &WinLevel);
///
/// A command begins between two frames. One that takes no time is a plain function.
class ScriptCommand {
public:
    using Instant = void (*)(const ScriptLine&);
    using Lasting = Routine (*)(ScriptLine);

    ScriptCommand(std::string_view name, std::string_view arguments, Instant action);
    ScriptCommand(std::string_view name, std::string_view arguments, Lasting action);
    ScriptCommand(const ScriptCommand&) = delete;
    ScriptCommand& operator=(const ScriptCommand&) = delete;

    /// Null for an unknown name.
    static const ScriptCommand* Find(std::string_view name);
    /// A line such as "hold PATH SECONDS" for every command, in alphabetical order.
    static std::vector<std::string> GetUsages();

    Routine Run(ScriptLine line) const;

private:
    std::string_view _arguments;
    Instant _instant = nullptr;
    Lasting _lasting = nullptr;
};

}  // namespace Engine
