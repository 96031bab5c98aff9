#pragma once

#include "engine/async/routine.h"
#include "ui/menu/home/home_screen_button.h"

namespace Game {

class AsyncManager;
class DailyRewardsManager;
class MenuTutorialManager;
struct DailyRewardsUpdatedSignal;
struct LevelSettingsUpdatedSignal;

/// Opens the daily rewards. It stands on the home screen while the calendar is unlocked, with a badge while a reward
/// is due; the first time one is due it points the player at itself with a menu tutorial, once a story dialogue over
/// the menu has ended.
class HSDailyRewardButton final : public HomeScreenButton {
public:
    static constexpr std::string_view TutorialId = "tutorial_daily_rewards_1";

    void OnCreate() override;
    void OnDestroy() override;
    int CountNotifications() override;
    bool IsAvailable() const override;

protected:
    void OnButtonClick() override;

private:
    Routine WaitForDialogue();
    void UpdateState();
    /// Stands while the calendar is unlocked, and counts its badge again.
    void Refresh();
    void OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& signal);
    void OnDailyRewardsUpdated(const DailyRewardsUpdatedSignal& signal);

    RoutineHandle _waitForDialogue;

    Inject<DailyRewardsManager> _dailyRewardsManager;
    Inject<AsyncManager> _asyncManager;
    Inject<MenuTutorialManager> _menuTutorialManager;
};

}  // namespace Game
