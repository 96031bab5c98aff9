#pragma once

#include <functional>
#include <map>

#include "core/prelude.h"
#include "devtools/console/debug_option.h"
#include "devtools/console/i_debug_container.h"
#include "devtools/debug/i_debug_options_group.h"

namespace Game {

class DebugConsole;

/// What every option group of the panel shares: it is a container of the console, and it keeps the options it adds
/// one by one (its dynamic options) by category and name, so that one added again under a name replaces the first.
/// `Init` and `DeInit` are no members of the console: a group lists its members in `DescribeMembers`.
class BaseDebugOptionsGroup : public Service, public IDebugOptionsGroup, public IDebugContainer {
public:
    using OptionsCategory = std::map<std::string, std::shared_ptr<DebugOption>, std::less<>>;

    Event<std::string> PropertyChanged;
    Event<std::string>& GetPropertyChanged() override { return PropertyChanged; }
    void DescribeMembers(DebugMembers& /*members*/) override {}

    void Init() override {}
    /// Removes the dynamic options.
    void DeInit() override { ClearCustomOptions(); }

    const std::map<std::string, OptionsCategory, std::less<>>& Options() const { return _options; }

protected:
    /// Ignored without a name. `action` may be empty, for a line that only shows its name.
    void AddOption(const std::string& name, const std::string& tabName, std::function<void()> action,
                   const std::string& category, int sortPriority);

    template <class T>
    void AddOption(const std::string& name, const std::string& tabName, std::function<T()> getter,
                   std::function<void(T)> setter, const std::string& category, int sortPriority) {
        if (!name.empty()) {
            Store(
                DebugOption::MakeValue<T>(name, tabName, std::move(getter), std::move(setter), category, sortPriority));
        }
    }

    /// Takes the option off the console; the group still holds it.
    void RemoveOption(const std::string& name, const std::string& category);
    OptionsCategory& GetOrCreateOptionsCategory(const std::string& categoryName);
    void ClearCustomOptions();
    void OnPropertyChanged(const std::string& propertyName);
    /// Lists the group's members again, with fresh dynamic options.
    void ReloadContainer();

    Inject<DebugConsole> _debugConsole;

private:
    void Store(std::shared_ptr<DebugOption> option);

    std::map<std::string, OptionsCategory, std::less<>> _options;
};

}  // namespace Game
