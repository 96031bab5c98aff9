/*
 * Switches a row of tabs so that the chosen one shows its pages and the others hide theirs.
 * OnStart shows the default tab; later changes, by click or by SetCurrentTab, meet in OnTabClick,
 * which also raises the event. The current and the default tab are stored as index plus one, so
 * that zero means none yet.
 */
#include "ui/framework/widgets/tabs/window_tabs_controller.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/widgets/tabs/window_tab.h"

namespace Game {

const ComponentType<WindowTabsController> windowTabsControllerType;

void WindowTabsController::Describe(Fields& fields) {
    fields("WindowTabs", _windowTabs);
}

void WindowTabsController::OnStart() {
    // A tab chosen before the start is kept, not replaced by the default one.
    if (_currentTab == 0) {
        Initialize();
    }
}

void WindowTabsController::Initialize() {
    // Exactly one default is needed: with none or several, no tab is touched and the current tab
    // stays at zero. The row must hold no null entry, as the tabs are used unchecked.
    const auto defaults = std::ranges::count_if(_windowTabs, [](const WindowTab* tab) { return tab->IsDefaultTab(); });
    if (defaults > 1) {
        Log::TraceError(GameLogTag::UI,
                        "[WindowTabsController] Multiple default tabs detected at window: " + Object().GetName());
        return;
    }
    if (defaults == 0) {
        Log::TraceError(GameLogTag::UI,
                        "[WindowTabsController] No default tabs detected at window: " + Object().GetName());
        return;
    }
    for (int index = 0; index < static_cast<int>(_windowTabs.size()); ++index) {
        WindowTab& tab = *_windowTabs[index];
        // The state comes first, because ToggleContent styles the label of the state in force.
        tab.SetStateIndex(0);
        tab.ToggleContent(tab.IsDefaultTab());
        if (tab.IsDefaultTab()) {
            _defaultTab = index + 1;
            _currentTab = index + 1;
        }
    }
}

void WindowTabsController::OnTabClick(WindowTab& tab) {
    // A click on the active tab switches nothing, yet the event is still raised.
    if (!tab.IsActive()) {
        // The clicked tab first: a page that it shares with another tab ends as the other leaves it.
        tab.ToggleContent(true);
        for (int index = 0; index < static_cast<int>(_windowTabs.size()); ++index) {
            if (_windowTabs[index] == &tab) {
                _currentTab = index + 1;
            } else {
                _windowTabs[index]->ToggleContent(false);
            }
        }
    }
    onTabClick.Invoke();
}

void WindowTabsController::SetCurrentTab(int index) {
    if (IsInRow(index)) {
        // It raises the event like a click, but passes by the button, so there is no sound and no
        // check for blocked input.
        OnTabClick(*_windowTabs[index]);
    }
}

void WindowTabsController::SetTabState(int tabIndex, int stateIndex) {
    if (IsInRow(tabIndex)) {
        _windowTabs[tabIndex]->SetStateIndex(stateIndex);
    }
}

}  // namespace Game
