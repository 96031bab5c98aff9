/*
 * Keeps the console and a map of shared options, by category and name, in step. An added option
 * goes through Store, which puts it in both places, and ClearCustomOptions empties both.
 */
#include "devtools/debug/base_debug_options_group.h"

#include "devtools/console/debug_console.h"

namespace Game {

void BaseDebugOptionsGroup::AddOption(const std::string& name, const std::string& tabName, std::function<void()> action,
                                      const std::string& category, int sortPriority) {
    if (!name.empty()) {
        Store(DebugOption::MakeButton(name, tabName, std::move(action), category, sortPriority));
    }
}

void BaseDebugOptionsGroup::Store(std::shared_ptr<DebugOption> option) {
    OptionsCategory& options = GetOrCreateOptionsCategory(option->Category);
    // The first use of a name makes a null entry here, so only a repeated name takes the older
    // option off the console before the new one goes on.
    std::shared_ptr<DebugOption>& stored = options[option->Name];
    if (stored) {
        _debugConsole->RemoveOption(*stored);
    }
    _debugConsole->AddOption(option);
    stored = std::move(option);
}

void BaseDebugOptionsGroup::RemoveOption(const std::string& name, const std::string& category) {
    if (name.empty()) {
        return;
    }
    // Looking up an unknown category leaves an empty one in the map. The option itself stays in
    // the map, so ClearCustomOptions passes it to the console once more.
    const OptionsCategory& options = GetOrCreateOptionsCategory(category);
    if (const auto found = options.find(name); found != options.end()) {
        _debugConsole->RemoveOption(*found->second);
    }
}

BaseDebugOptionsGroup::OptionsCategory& BaseDebugOptionsGroup::GetOrCreateOptionsCategory(
    const std::string& categoryName) {
    return _options[categoryName];
}

void BaseDebugOptionsGroup::ClearCustomOptions() {
    for (auto& [category, options] : _options) {
        for (const auto& [name, option] : options) {
            _debugConsole->RemoveOption(*option);
        }
        options.clear();
    }
    _options.clear();
}

void BaseDebugOptionsGroup::OnPropertyChanged(const std::string& propertyName) {
    PropertyChanged.Invoke(propertyName);
}

void BaseDebugOptionsGroup::ReloadContainer() {
    DeInit();
    _debugConsole->RemoveContainer(*this);
    Init();
    _debugConsole->AddContainer(*this);
}

}  // namespace Game
