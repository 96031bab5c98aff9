/*
 * Combines the pause manager's answer with the game state, so a paused level still in Gameplay
 * does not count as playing, and finds canvas holders by name.
 */
#include "ui/level/bars/bar_manager_base.h"

#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

bool BarManagerBase::IsPaused() const {
    return _gamePauseManager->IsPaused();
}

bool BarManagerBase::IsPlaying() const {
    return !IsPaused() && _gameManager->GetCurrentState() == GameState::Gameplay;
}

SceneObject* BarManagerBase::Holder(std::string_view name) const {
    return _canvas ? _canvas->GetChildTransform(name) : nullptr;
}

}  // namespace Game
