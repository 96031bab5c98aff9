#pragma once

#include <functional>
#include <map>

#include "core/prelude.h"
#include "devtools/console/debug_option.h"

namespace Game {

class DebugConsoleView;
class IDebugContainer;

/// The in-game debug console of the builds that are not for players: rows of options under tabs and categories, read
/// from the containers that are added to it and from options added one by one, with pins that keep rows on the screen
/// while the console is closed. It shows nothing until `Init` is called; its view (`DebugConsoleView`) is made then.
///
///     _console->AddContainer(group);
///     _console->AddOption(DebugOption::MakeButton("Reset", "Options", [this] { Reset(); }, "Boosters", 0));
///     _console->Pin(*option);
class DebugConsole final : public Service, public IInitializable, public IDisposable {
public:
    /// The tab of the members and options that name none.
    static constexpr const char* DefaultTab = "Options";
    /// Pins at the end of the pinned rows.
    static constexpr int DefaultPinPosition = -1;

    /// A call back into the console's user; it is cleared only by the owner that set it.
    struct Hook {
        const Owner* Owner = nullptr;
        std::function<void()> Call;
    };

    /// Makes the view at the console's initialisation; until then the console keeps its rows without showing them.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    /// What shows the console; none until it is initialised.
    DebugConsoleView* GetView() const { return _view; }

    // Containers and options

    void AddContainer(IDebugContainer& container);
    void RemoveContainer(IDebugContainer& container);
    void AddOption(std::shared_ptr<DebugOption> option);
    void RemoveOption(const DebugOption& option);
    /// The rows of the containers, in the order they were added, then the options.
    std::vector<std::shared_ptr<DebugOption>> GetOptions() const;
    /// The tabs in the order their first rows came, the default tab first.
    std::vector<std::string> GetTabs() const;
    /// A tab's rows by category, the categories in order of name, each by priority.
    std::vector<std::shared_ptr<DebugOption>> GetTabOptions(std::string_view tab) const;
    /// After every change of the list of options.
    Event<> OptionsChanged;
    /// A container named a member whose value changed; its rows should be read again.
    Event<std::string> ValueChanged;

    // Pinning

    void Pin(const DebugOption& option, int position = DefaultPinPosition);
    bool IsPinned(const DebugOption& option) const;
    void UnpinAll();
    /// In the order in which they are shown.
    std::vector<std::shared_ptr<DebugOption>> GetPinnedOptions() const;
    /// After every change of the pins.
    Event<> PinsChanged;

    /// The tester pinned or unpinned a row.
    void CommitPin(const DebugOption& option, bool isPinned);
    /// The tester pressed "Unpin all": the hook decides, or without one the console unpins everything.
    void PressUnpinAll();
    Hook UnpinAllHook;
    Hook PinCommittedHook;
    void SetHook(Hook& hook, const Owner* owner, std::function<void()> call);
    /// Only while the owner still holds it.
    void ClearHook(Hook& hook, const Owner* owner);

    void Initialize() override;
    void Dispose() override;

private:
    struct ContainerRows {
        IDebugContainer* Container = nullptr;
        std::vector<std::shared_ptr<DebugOption>> Options;
    };

    std::shared_ptr<DebugOption> Find(const DebugOption& option) const;
    void Unpin(const DebugOption& option);
    void OnValueChanged(const std::string& member);

    bool _isInitialized = false;
    DebugConsoleView* _view = nullptr;
    std::vector<ContainerRows> _containers;
    std::vector<std::shared_ptr<DebugOption>> _options;
    std::vector<std::shared_ptr<DebugOption>> _pinned;

    Inject<DiContainer> _container;
    Asset<Template> _viewTemplate{"devtools/console"};
};

}  // namespace Game
