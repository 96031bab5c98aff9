/*
 * Switches the game to its menu state as soon as the service is initialized.
 */
#include "content/services/stub_manager.h"

#include "core/logging/log.h"
#include "level/states/game_manager.h"

namespace Game {

void StubManager::Initialize() {
    Log::Trace(GameLogTag::Manager, "StubManager: Started StubManager");
    _gameManager->ChangeState(GameState::Menu);
}

}  // namespace Game
