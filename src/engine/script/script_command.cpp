/*
 * Keeps the table of script commands by name and runs them. Commands enter it from their
 * constructors, and the table holds pointers to them and views of their names, so both must live
 * as long as lookups go on. Plain and lasting actions share one routine, which awaits the lasting
 * kind.
 */
#include "engine/script/script_command.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string_view, const ScriptCommand*>& GetScriptCommands() {
    // Built on first use, because the order in which source files initialise their static commands
    // is not fixed.
    static std::map<std::string_view, const ScriptCommand*> commands;
    return commands;
}

void RegisterScriptCommand(std::string_view name, const ScriptCommand& command) {
    if (!GetScriptCommands().emplace(name, &command).second) {
        throw std::logic_error("Two script commands are named " + std::string(name));
    }
}

}  // namespace

ScriptCommand::ScriptCommand(std::string_view name, std::string_view arguments, Instant action)
    : _arguments(arguments), _instant(action) {
    RegisterScriptCommand(name, *this);
}

ScriptCommand::ScriptCommand(std::string_view name, std::string_view arguments, Lasting action)
    : _arguments(arguments), _lasting(action) {
    RegisterScriptCommand(name, *this);
}

const ScriptCommand* ScriptCommand::Find(std::string_view name) {
    const auto found = GetScriptCommands().find(name);
    return found == GetScriptCommands().end() ? nullptr : found->second;
}

std::vector<std::string> ScriptCommand::GetUsages() {
    std::vector<std::string> usages;
    for (const auto& [name, command] : GetScriptCommands()) {
        usages.emplace_back(name).append(command->_arguments.empty() ? "" : " ").append(command->_arguments);
    }
    return usages;
}

Routine ScriptCommand::Run(ScriptLine line) const {
    if (_instant) {
        _instant(line);
    } else {
        co_await _lasting(std::move(line));
    }
}

}  // namespace Engine
