/*
 * Keeps the button's visibility and badge in step with the daily rewards manager, and queues a
 * menu tutorial pointing at it unless the save marks that tutorial as seen. OnCreate refreshes the
 * button at once but leaves the tutorial to a routine that waits for a running dialogue. Both
 * signals refresh the button again, and a level settings update also retries the tutorial. The
 * tutorial's callback and a real tap both end in OnButtonClick.
 */
#include "ui/menu/home/hs_daily_reward_button.h"

#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "level/settings/level_settings_signals.h"
#include "meta/daily/daily_rewards_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/menu/daily/daily_rewards_window.h"
#include "ui/menu/tutorial/menu_tutorial_manager.h"

namespace Game {

const ComponentType<HSDailyRewardButton> hsDailyRewardButtonType;

void HSDailyRewardButton::OnCreate() {
    HomeScreenButton::OnCreate();
    _signalBus->Subscribe(this, &HSDailyRewardButton::OnLevelSettingsUpdated);
    _signalBus->Subscribe(this, &HSDailyRewardButton::OnDailyRewardsUpdated);
    Refresh();
    _waitForDialogue = _asyncManager->StartRoutine(WaitForDialogue().EndsWith(this));
}

void HSDailyRewardButton::OnDestroy() {
    HomeScreenButton::OnDestroy();
    // A wait that is still pending must not go on to UpdateState once the button is being
    // destroyed.
    _waitForDialogue.Stop();
    _signalBus->Unsubscribe<LevelSettingsUpdatedSignal>(this);
    _signalBus->Unsubscribe<DailyRewardsUpdatedSignal>(this);
}

Routine HSDailyRewardButton::WaitForDialogue() {
    // The hint would cover a story that the menu opens with.
    WindowManager* windows = _windowManager.Get();
    // Registration is tested first, so the manager is asked about the dialogue only where it knows
    // that window. With no dialogue showing, the routine goes straight on to UpdateState.
    if (windows->IsRegistered<DialogueWindow>() && windows->IsShowingWindow<DialogueWindow>()) {
        co_await While{[windows] { return windows->IsShowingWindow<DialogueWindow>(); }};
    }
    UpdateState();
}

void HSDailyRewardButton::UpdateState() {
    if (_saveManager->GetActiveStorage().GetIsTutorialAlreadyVisible(TutorialId) ||
        !_dailyRewardsManager->IsUnlocked()) {
        return;
    }
    // The current day has to pass this test too; if it does not, nothing is queued and the next
    // level settings update tries again.
    if (!_dailyRewardsManager->TryDayOpened(_dailyRewardsManager->GetDay())) {
        return;
    }
    // The callback holds the button weakly because the queued tutorial may outlive it; the
    // reference then yields null and nothing is opened.
    _menuTutorialManager->AddTutorialToOrder(std::make_shared<MenuTutorialWindowParams>(MenuTutorialWindowParams{
        .IdTutorial = std::string(TutorialId),
        .Object = &RectTransform::Of(Object()),
        .Callback =
            [self = Weak<HSDailyRewardButton>(this)] {
                // The clock may have been lost since the hint was queued, and the calendar locked with it.
                if (HSDailyRewardButton* button = self.Get(); button && button->IsAvailable()) {
                    button->OnButtonClick();
                }
            },
        .Align = EAlign::RightUp,
        .WithoutOk = true,
        .SizeHole = 1,
        .ShowDelay = 0,
        // The ring sits on the button itself, which stands at the screen's left edge.
        .Offset = {0, 0, 0},
    }));
}

void HSDailyRewardButton::Refresh() {
    Object().SetActive(IsAvailable());
    UpdateNotification();
}

bool HSDailyRewardButton::IsAvailable() const {
    return _dailyRewardsManager->IsUnlocked();
}

int HSDailyRewardButton::CountNotifications() {
    // An unlocked calendar with a last time of 0 or below counts 1; with a last time of 30 it
    // counts 0, as a locked one does whatever the time.
    return _dailyRewardsManager->IsUnlocked() && _dailyRewardsManager->GetLastTime() <= 0 ? 1 : 0;
}

void HSDailyRewardButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _menuWindowManager->Show<DailyRewardsWindow>({});
}

void HSDailyRewardButton::OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& /*signal*/) {
    Refresh();
    UpdateState();
}

void HSDailyRewardButton::OnDailyRewardsUpdated(const DailyRewardsUpdatedSignal& /*signal*/) {
    Refresh();
}

}  // namespace Game
