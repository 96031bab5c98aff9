/*
 * Carries out three developer commands: restart the level, skip to the next one and change the
 * speed. Each handler listens to the same signal between Initialize and Dispose, and returns at
 * once when the command is not its own. Restart and skip end in a state change, while the speed
 * command sets the time scale and a label.
 */
#include "content/packs/pack_manager.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "level/states/commands/dev_mode_next_level_handler.h"
#include "level/states/commands/dev_mode_restart_handler.h"
#include "level/states/commands/dev_mode_speed_up_handler.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

void DevModeRestartHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeRestartHandler::OnCommand);
}

void DevModeRestartHandler::Dispose() {
    _signalBus->Unsubscribe(this, &DevModeRestartHandler::OnCommand);
}

void DevModeRestartHandler::OnCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != ECommand::Restart) {
        return;
    }
    PauseWindow::HideIfShowing(_gameWindowManagerMirror->GetManager());
    _gameManager->ChangeState(GameState::LevelLoading);
}

void DevModeNextLevelHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeNextLevelHandler::OnCommand);
}

void DevModeNextLevelHandler::Dispose() {
    _signalBus->Unsubscribe(this, &DevModeNextLevelHandler::OnCommand);
}

void DevModeNextLevelHandler::OnCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != ECommand::NextLevel) {
        return;
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const int level = storage.GetCurrentLevel() + 1;
    // The new number goes into the save before the state changes, since the level settings are
    // then requested from what the save holds. It stays there even when the game goes to the menu.
    storage.SetCurrentLevel(level);
    PauseWindow::HideIfShowing(_gameWindowManagerMirror->GetManager());
    const bool isPackHere = !_packManager || _packManager->IsLoadedCurrentLevelPack(EPackType::Simple);
    // MaxLevel itself is not played: if it is 50, a skip from 48 loads level 49, and a skip from
    // 49 leads to the menu.
    const bool hasNext = level != _gameManager->GetGameSettings().MaxLevel && isPackHere;
    _gameManager->ChangeState(hasNext ? GameState::LevelLoading : GameState::Menu);
}

void DevModeSpeedUpHandler::Initialize() {
    _signalBus->Subscribe(this, &DevModeSpeedUpHandler::OnCommand);
}

void DevModeSpeedUpHandler::Dispose() {
    _signalBus->Unsubscribe(this, &DevModeSpeedUpHandler::OnCommand);
}

void DevModeSpeedUpHandler::OnCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != ECommand::SpeedUp) {
        return;
    }
    // Wraps round the table: from 1 the speeds go to 1.25, 1.5, 2 and back to 1.
    _index = (_index + 1) % Speeds.size();
    const float speed = Speeds[_index];
    Time::SetScale(speed);
    // The speed is already set here; the arguments serve only the label.
    if (!signal.Args || signal.Args->empty()) {
        return;
    }
    // The pointer form of any_cast gives null for another type instead of throwing. The stored
    // pointer may be null too, so both are tested.
    const auto* button = std::any_cast<SceneObject*>(&signal.Args->front());
    Text* label = button && *button ? (*button)->GetComponentInChildren<Text>() : nullptr;
    if (label) {
        label->SetText(Format("x{0}", speed));
    }
}

}  // namespace Game
