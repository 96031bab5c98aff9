/*
 * Holds the rows of the debug console and its pins, and tells listeners through events when either
 * changes. Rows come from containers, which describe their members once when added, and from
 * single options; GetOptions joins both, and the tab queries and Find build on it. Rows are shared
 * pointers compared by address, so two options with equal texts are still different rows.
 * Containers are held as plain pointers and must stay alive until they are removed or the console
 * is disposed.
 */
#include "devtools/console/debug_console.h"

#include <algorithm>

#include "devtools/console/debug_console_view.h"
#include "devtools/console/debug_members.h"
#include "devtools/console/i_debug_container.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"

namespace Game {

// Only sets the flag that Initialize reads, so it has to be called before Initialize for a view to
// be made.
void DebugConsole::Init() {
    _isInitialized = true;
}

void DebugConsole::Initialize() {
    if (_isInitialized) {
        SceneObject& view = _container->Instantiate(_viewTemplate);
        // The view has to outlive scene changes, as _view keeps pointing at its component.
        view.KeepAcrossScenes();
        _view = &view.RequireComponent<DebugConsoleView>();
    }
}

void DebugConsole::Dispose() {
    // Takes back the subscriptions made in AddContainer, so that no container calls a console that
    // is gone.
    for (const ContainerRows& rows : _containers) {
        rows.Container->GetPropertyChanged().Remove(this);
    }
}

// Containers and options

void DebugConsole::AddContainer(IDebugContainer& container) {
    DebugMembers members(DefaultTab);
    container.DescribeMembers(members);
    _containers.push_back({&container, members.Options()});
    container.GetPropertyChanged().Add(this, &DebugConsole::OnValueChanged);
    OptionsChanged.Invoke();
}

void DebugConsole::RemoveContainer(IDebugContainer& container) {
    const auto found = std::ranges::find(_containers, &container, &ContainerRows::Container);
    if (found == _containers.end()) {
        return;
    }
    container.GetPropertyChanged().Remove(this);
    // The rows are moved out before their entry is erased, which keeps them alive for unpinning
    // and lets listeners of PinsChanged already see the list without them.
    const std::vector<std::shared_ptr<DebugOption>> removed = std::move(found->Options);
    _containers.erase(found);
    for (const auto& option : removed) {
        Unpin(*option);
    }
    OptionsChanged.Invoke();
}

void DebugConsole::AddOption(std::shared_ptr<DebugOption> option) {
    if (option->Tab.empty()) {
        option->Tab = DefaultTab;
    }
    _options.push_back(std::move(option));
    OptionsChanged.Invoke();
}

void DebugConsole::RemoveOption(const DebugOption& option) {
    const auto found = std::ranges::find(_options, &option, &std::shared_ptr<DebugOption>::get);
    if (found == _options.end()) {
        return;
    }
    // Unpinning comes first because erasing may release the last reference to the option.
    Unpin(option);
    _options.erase(found);
    OptionsChanged.Invoke();
}

std::vector<std::shared_ptr<DebugOption>> DebugConsole::GetOptions() const {
    std::vector<std::shared_ptr<DebugOption>> options;
    for (const ContainerRows& rows : _containers) {
        options.insert(options.end(), rows.Options.begin(), rows.Options.end());
    }
    options.insert(options.end(), _options.begin(), _options.end());
    return options;
}

std::vector<std::string> DebugConsole::GetTabs() const {
    std::vector<std::string> tabs{DefaultTab};
    for (const auto& option : GetOptions()) {
        if (std::ranges::find(tabs, option->Tab) == tabs.end()) {
            tabs.push_back(option->Tab);
        }
    }
    return tabs;
}

std::vector<std::shared_ptr<DebugOption>> DebugConsole::GetTabOptions(std::string_view tab) const {
    std::vector<std::shared_ptr<DebugOption>> options;
    for (const auto& option : GetOptions()) {
        if (option->Tab == tab) {
            options.push_back(option);
        }
    }
    // Categories sort by name and rows within one by rising priority: ("A", 5) comes before ("B",
    // 0). The stable sort leaves equal rows in the order they were added.
    std::ranges::stable_sort(options, [](const auto& left, const auto& right) {
        return std::tie(left->Category, left->SortPriority) < std::tie(right->Category, right->SortPriority);
    });
    return options;
}

// Turns a plain reference into the shared pointer that a pin has to hold; null when the option is
// not listed, and then Pin does nothing.
std::shared_ptr<DebugOption> DebugConsole::Find(const DebugOption& option) const {
    for (const auto& listed : GetOptions()) {
        if (listed.get() == &option) {
            return listed;
        }
    }
    return nullptr;
}

void DebugConsole::OnValueChanged(const std::string& member) {
    ValueChanged.Invoke(member);
}

// Pinning

void DebugConsole::Pin(const DebugOption& option, int position) {
    std::shared_ptr<DebugOption> listed = Find(option);
    if (!listed || IsPinned(option)) {
        return;
    }
    // With three pins, position 1 goes between the first and the second, while -1, 3 or more go to
    // the end.
    const bool isAtEnd = position < 0 || position >= static_cast<int>(_pinned.size());
    _pinned.insert(isAtEnd ? _pinned.end() : _pinned.begin() + position, std::move(listed));
    PinsChanged.Invoke();
}

bool DebugConsole::IsPinned(const DebugOption& option) const {
    return std::ranges::find(_pinned, &option, &std::shared_ptr<DebugOption>::get) != _pinned.end();
}

void DebugConsole::Unpin(const DebugOption& option) {
    // PinsChanged fires only when a pin was really removed, so unpinning a row that is not pinned
    // is silent.
    if (std::erase_if(_pinned, [&option](const auto& pinned) { return pinned.get() == &option; }) > 0) {
        PinsChanged.Invoke();
    }
}

void DebugConsole::UnpinAll() {
    _pinned.clear();
    PinsChanged.Invoke();
}

std::vector<std::shared_ptr<DebugOption>> DebugConsole::GetPinnedOptions() const {
    return _pinned;
}

void DebugConsole::CommitPin(const DebugOption& option, bool isPinned) {
    if (isPinned) {
        Pin(option);
    } else {
        Unpin(option);
    }
    // The hook runs after the pins have changed, and also when the row was already in the wanted
    // state.
    if (PinCommittedHook.Call) {
        PinCommittedHook.Call();
    }
}

void DebugConsole::PressUnpinAll() {
    // A set hook replaces the default entirely; it has to call UnpinAll itself if the pins are to
    // go.
    if (UnpinAllHook.Call) {
        UnpinAllHook.Call();
        return;
    }
    UnpinAll();
}

void DebugConsole::SetHook(Hook& hook, const Owner* owner, std::function<void()> call) {
    hook = {owner, std::move(call)};
}

void DebugConsole::ClearHook(Hook& hook, const Owner* owner) {
    // An owner that leaves late does not clear a hook that another owner has set since.
    if (hook.Owner == owner) {
        hook = {};
    }
}

}  // namespace Game
