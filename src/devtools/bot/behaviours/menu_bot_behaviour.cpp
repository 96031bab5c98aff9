/*
 * Takes at most one window or button forward at each step in the menu, and leaves the outcome to
 * be looked at afresh by the next step. Windows in the way are answered first; only when none is
 * left is the replay level put back and the briefing opened or started. No progress is kept
 * between steps: what shows on screen, the saved level and its count of losses decide the next
 * move.
 */
#include "devtools/bot/behaviours/menu_bot_behaviour.h"

#include "core/scene/scene_object_extensions.h"
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/bot_system.h"
#include "devtools/cheats/cheat_system.h"
#include "devtools/menu/dev_menu_window.h"
#include "engine/base/console.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/loading/loading_pack_window.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/daily/daily_rewards_window.h"
#include "ui/menu/events/event_strike5_map_window.h"
#include "ui/menu/events/event_window.h"
#include "ui/menu/home/hs_daily_reward_button.h"
#include "ui/menu/home/hs_play_button.h"
#include "ui/menu/lives/life_storage_window.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {

void MenuBotBehaviour::Step() {
    Time::SetScale(BotSystem::MenuTimeScale);
    if (AnswerWindows()) {
        return;
    }
    // Zero is a level like the others, so only a negative value leaves the save alone. It must
    // come before PlayLevel, which looks up the losses of the current level; setting the level
    // that is already current does nothing, so repeating this at each step is harmless.
    if (_replayLevel >= 0) {
        BotActions::SetCurrentLevel(*_saveManager, *_signalBus, _replayLevel);
    }
    PlayLevel();
}

// True means that this step is used up, either by an answer or by waiting, and that PlayLevel must
// not run. The order matters: named windows come before the closing of whatever else is open.
bool MenuBotBehaviour::AnswerWindows() {
    if (auto* dialog = BotActions::FindShowing<GenericDialogWindow>(_windowManager.Get())) {
        _windowManager->Hide(*dialog);
        return true;
    }
    MenuWindowManager* menuWindows = _menuWindowManagerMirror->GetManager();
    // Nothing is answered here, yet true is returned, so that the bot waits while the menu has no
    // window manager or is still loading. Below this point the manager is not null.
    if (menuWindows == nullptr || BotActions::FindShowing<LoadingPackWindow>(menuWindows)) {
        return true;
    }
    if (auto* devMenu = BotActions::FindShowing<DevMenuWindow>(menuWindows)) {
        menuWindows->Hide(*devMenu);
        return true;
    }
    if (auto* dialogue = BotActions::FindShowing<DialogueWindow>(_windowManager.Get())) {
        dialogue->OnNextClick();
        return true;
    }
    if (auto* lives = BotActions::FindShowing<LifeStorageWindow>(menuWindows)) {
        menuWindows->Hide(*lives);
        RefillLives();
        return true;
    }
    // The step ends here even when the calendar was neither claimed nor closed, so the bot waits
    // under it rather than pressing play.
    if (auto* daily = BotActions::FindShowing<DailyRewardsWindow>(menuWindows)) {
        AnswerDailyRewards(*menuWindows, *daily);
        return true;
    }
    // The daily rewards' hint over the home screen is answered by a tap on the button that it points at.
    if (auto* tutorial = BotActions::FindShowing<MenuTutorialWindow>(_windowManager.Get());
        tutorial && tutorial->GetTutorialWindowParams() &&
        tutorial->GetTutorialWindowParams()->IdTutorial == HSDailyRewardButton::TutorialId) {
        tutorial->OnBackButton();
        return true;
    }
    // These windows need their own close or continue click, so they are tried before the plain
    // hiding below can reach them.
    if (AnswerEventWindows(*menuWindows)) {
        return true;
    }
    // What opens by itself on the home screen (a sale, the no-ads offer, an event's news) waits for a tap that the
    // bot does not give it, and would keep the briefing back: the bot closes it.
    const std::vector<IWindow*> showing = menuWindows->GetShowingWindows();
    // One window goes at each step, the last in the list first: with three open, three steps close
    // them and the fourth can go on to PlayLevel.
    if (!showing.empty()) {
        menuWindows->Hide(*showing.back());
        return true;
    }
    return false;
}

bool MenuBotBehaviour::AnswerEventWindows(MenuWindowManager& menuWindows) {
    // A running event's window is closed, as the bot plays the line; a finished one opens its chest.
    if (auto* event = BotActions::FindShowing<EventWindow>(&menuWindows)) {
        SceneObject* close = event->Object().Find("Close");
        // A Close that is missing or inactive marks the finished event. If there is no Continue
        // either, nothing is pressed, but the step still counts as used and the next one looks
        // again.
        if (close && close->IsActiveInHierarchy()) {
            event->OnCloseClick();
        } else if (SceneObject* next = event->Object().Find("Continue")) {
            BotActions::ClickOnInterface(*next);
        }
        return true;
    }
    if (auto* map = BotActions::FindShowing<EventStrike5MapWindow>(&menuWindows)) {
        map->OnCloseClick();
        return true;
    }
    // The chest takes two presses: one opens it and one loads the van, and it ignores presses while it moves.
    if (auto* chest = BotActions::FindShowing<ChestWindow>(_windowManager.Get())) {
        BotActions::ClickOnInterface(*chest->Object().Find("Window/Continue"));
        return true;
    }
    return false;
}

void MenuBotBehaviour::AnswerDailyRewards(MenuWindowManager& menuWindows, DailyRewardsWindow& window) {
    // A third case does nothing: the claim button cannot be pressed yet while a day must still be
    // opened, so the window stays for a later step.
    if (window.ClaimButton().Interactable()) {
        Engine::Console::Info("Claim the daily reward");
        window.OnClaimClick();
    } else if (!window.MustOpenDay()) {
        menuWindows.Hide(window);
    }
}

void MenuBotBehaviour::RefillLives() {
    if (!_energyManager->IsFull()) {
        _cheatSystem->TryCheatAction("lifes_switch", 0, EnergyManager::CheatEnergyCount::Full);
    }
}

// Needs at least two steps: one presses play on the home screen, and a later one finds the
// briefing showing. While neither the briefing nor the button is there, nothing happens.
void MenuBotBehaviour::PlayLevel() {
    auto* briefing = BotActions::FindShowing<BriefingWindow>(_windowManager.Get());
    if (briefing == nullptr) {
        if (auto* playButton = Scenes::FindComponent<HSPlayButton>()) {
            playButton->OnPlayClick();
        }
        return;
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // Boosters are spent only on a level already lost at least once. One slot is clicked at each
    // step, and the return lets the next step read the states again: with two slots unselected,
    // two steps select them and the third starts the level.
    if (storage.GetFailLevelCount(storage.GetCurrentLevel(), ELevelType::Current) > 0) {
        for (BriefingBoosterSlot* slot : briefing->BoosterSlots()) {
            if (slot->State() == EBriefingBoosterSlotState::NotSelected) {
                Engine::Console::Info("Click on: " + SceneObjectExtensions::GetScenePath(slot->Object()));
                BotActions::ClickOnInterface(slot->Object());
                return;
            }
        }
    }
    briefing->OnStartClick();
}

}  // namespace Game
