/*
 * Hides or shows the level chest by the player's level and answers a tap with either the chest
 * window or a hint. UpdateState runs at creation, after level settings updates and after a level
 * chest has been opened, and it stores the readiness in _isAvailable for the tap to use.
 */
#include "ui/menu/home/hs_chest_level_button.h"

#include <string>

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/audio/ui_audio_signals.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_manager_settings.h"
#include "meta/chests/chest_manager.h"
#include "meta/chests/chest_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/chest/chest_window.h"

namespace Game {

const ComponentType<HSChestLevelButton> hsChestLevelButtonType;

void HSChestLevelButton::OnCreate() {
    HomeScreenButton::OnCreate();
    // Both subscriptions follow the base operation and precede the first UpdateState.
    _signalBus->Subscribe(this, &HSChestLevelButton::OnLevelSettingsUpdated);
    _signalBus->Subscribe(this, &HSChestLevelButton::OnChestOpen);
    UpdateState();
}

int HSChestLevelButton::CurrentLevel() const {
    return _saveManager->GetActiveStorage().GetCurrentLevel();
}

int HSChestLevelButton::MaxLevel() const {
    return _gameManager->GetGameSettings().MaxLevel;
}

void HSChestLevelButton::UpdateState() {
    const int level = CurrentLevel();
    const int max = MaxLevel();
    // With a maximum of 100 the button stands for levels 1 to 99; level 0 and levels from 100 on
    // hide it.
    if (level == 0 || level >= max) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    _isAvailable = _chestManager->IsLevelChestAvailable(level, max);
    if (_isAvailable) {
        _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ChestAviable});
    }
}

int HSChestLevelButton::CountNotifications() {
    // The manager is asked anew here instead of reading _isAvailable, so the badge does not depend
    // on when UpdateState last ran.
    return _chestManager->IsLevelChestAvailable(CurrentLevel(), MaxLevel()) ? 1 : 0;
}

void HSChestLevelButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_isAvailable) {
        _windowManager->Show<ChestWindow>(
            {ChestWindow::WindowParams{.WindowType = ChestWindow::ChestWindowType::Level}});
        return;
    }
    // The chest was not ready at the last UpdateState, so the message names the level that the
    // manager gives as the next one with a chest.
    const int next = _chestManager->GetLevelChestNextAvailableLevel(CurrentLevel());
    _windowManager->Show<FastMessageWindow>({std::string("ui.levelchest.needlevel"), std::to_string(next)});
}

void HSChestLevelButton::OnChestOpen(const ChestOpenSignal& signal) {
    // Other chest kinds are ignored; reacting to them would replay the sound while a level chest
    // is ready.
    if (signal.ChestType == EChestType::LevelChest) {
        UpdateState();
    }
}

void HSChestLevelButton::OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& /*signal*/) {
    UpdateState();
}

}  // namespace Game
