#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class WindowTab;

/// The row of tabs of a window, exactly one of them the default. A click on a tab shows its pages and hides the
/// others'.
///
///     WindowTabsController: {WindowTabs: [Tabs/Tools, Tabs/Rewards, Tabs/Settings]}
///
/// The window's container initialises it; outside one, it initialises itself before its first frame. A window that
/// should reopen on its default tab initialises it again after it has hidden.
class WindowTabsController final : public Component, public IInitializable {
public:
    /// Raised after every tab click, also on the tab that is already active.
    Event<> onTabClick;

    /// From 0; -1 before initialisation.
    int CurrentTabIndex() const { return _currentTab - 1; }
    int DefaultTabIndex() const { return _defaultTab - 1; }

    void OnTabClick(WindowTab& tab);
    /// Ignored outside the row.
    void SetCurrentTab(int index);
    void SetDefaultTab() { SetCurrentTab(DefaultTabIndex()); }
    /// Ignored for a tab outside the row.
    void SetTabState(int tabIndex, int stateIndex);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnStart() override;

private:
    bool IsInRow(int index) const { return index >= 0 && index < static_cast<int>(_windowTabs.size()); }

    std::vector<WindowTab*> _windowTabs;
    /// Counted from 1, so that 0 means not yet initialised.
    int _currentTab = 0;
    int _defaultTab = 0;
};

}  // namespace Game
