/*
 * Turns each button of the level's panel into a DevModeCommandSignal on the signal bus; nothing
 * here changes the level directly.
 */
#include "devtools/debug/gameplay_debug_group.h"

#include "devtools/console/debug_members.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state.h"

namespace Game {

bool GameplayDebugGroup::IsNeedActivate(GameState state) {
    // Asking for this one state is enough: DebugSystem keeps a group until another accepts a
    // state.
    return state == GameState::PreGameplay;
}

void GameplayDebugGroup::DescribeMembers(DebugMembers& members) {
    members.Button("TryFinishLevelGoals", [this] { TryFinishLevelGoals(); }, {.Category = "Level"});
    members.Button("LoseLevel", [this] { LoseLevel(); }, {.Category = "Level"});
    // The 15 is only label text. The signal carries the command without an amount, so a new amount
    // in its handler needs a new label here.
    members.Button("AddFood", [this] { AddFood(); }, {.Category = "Resources", .Label = "+15 Food"});
    members.Button("AddTool", [this] { AddTool(); }, {.Category = "Resources", .Label = "+15 Tool"});
    members.Button("HideUI", [this] { HideUI(); }, {.Category = "Other"});
}

void GameplayDebugGroup::TryFinishLevelGoals() {
    Fire(ECommand::Win);
}

void GameplayDebugGroup::LoseLevel() {
    Fire(ECommand::Lost);
}

void GameplayDebugGroup::AddFood() {
    Fire(ECommand::AddFood);
}

void GameplayDebugGroup::AddTool() {
    Fire(ECommand::AddMaterials);
}

void GameplayDebugGroup::HideUI() {
    Fire(ECommand::HideUI);
}

void GameplayDebugGroup::Fire(ECommand command) {
    // The bus is optional, and without one the buttons do nothing.
    if (_signalBus) {
        _signalBus->Fire(DevModeCommandSignal{.Command = command});
    }
}

}  // namespace Game
