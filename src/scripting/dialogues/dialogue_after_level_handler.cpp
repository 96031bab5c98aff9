/*
 * Each time the menu scene loads, works out which level was just played, asks the menu tables for
 * the dialogue that follows it and opens the dialogue window, unless the save already marks that
 * dialogue as done. Control enters through `SceneLoadedSignal`, between `Initialize` and
 * `Dispose`. The done flag in the active save is the only thing here that keeps a dialogue from
 * repeating.
 */
#include "scripting/dialogues/dialogue_after_level_handler.h"

#include "content/scenes/scene_signals.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "scripting/dialogues/menu_dialogue_system.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_window.h"

namespace Game {

void DialogueAfterLevelHandler::Initialize() {
    _signalBus->Subscribe(this, &DialogueAfterLevelHandler::OnSceneLoaded);
}

void DialogueAfterLevelHandler::Dispose() {
    _signalBus->Unsubscribe<SceneLoadedSignal>(this);
}

int DialogueAfterLevelHandler::GetLevelJustPlayed() const {
    const ISaveStorage& storage = _saveManager->GetActiveStorage();
    switch (storage.GetTypeLevel()) {
        case ELevelType::Halloween:
            return storage.GetHalloweenLevel();
        case ELevelType::Current:
            // The stored level is taken to have moved on already: with 5 stored, the row after
            // level 4 is looked up.
            return storage.GetCurrentLevel() - 1;
        default:
            return 0;
    }
}

void DialogueAfterLevelHandler::OnSceneLoaded(const SceneLoadedSignal& signal) {
    if (signal.Scene != EScene::Menu) {
        return;
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // The main sequence's level decides this for every level type: with a MaxLevel of 50, a stored
    // 49 goes on and 50 stops here.
    if (storage.GetCurrentLevel() >= _gameManager->GetGameSettings().MaxLevel) {
        return;
    }
    // Copied into the window's callback below, which may run after this method has returned.
    std::string id;
    if (!_menuDialogueSystem->TryGetDialogue(GetLevelJustPlayed(), MenuDialogueCondition::AfterLevel,
                                             storage.GetLevelGroup(), id, storage.GetTypeLevel())) {
        return;
    }
    if (storage.GetIsDialogueDone(id)) {
        return;
    }
    // The flag is written with the next save.
    _windowManager->Show<DialogueWindow>({DialogueWindow::WindowParams{
        .Id = id, .Callback = [this, id] { _saveManager->GetActiveStorage().SetIsDialogueDone(id); }}});
}

}  // namespace Game
