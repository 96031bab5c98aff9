#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;
class GamePauseManager;
class SubLevelManager;
class UIGameCanvas;

/// What every manager of timed bars asks: whether play runs, which sub-level is in view, and its holder on the level
/// canvas.
class BarManagerBase : public Service {
protected:
    /// Not paused, and in `Gameplay`.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// The child of the level canvas under which the bars of a kind stand; null in a scene without the canvas, where
    /// the bars stay under their pool.
    SceneObject* Holder(std::string_view name) const;

    Inject<SignalBus> _signalBus;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<GameManager> _gameManager;
    Inject<SubLevelManager> _subLevelManager;
    InjectOptional<UIGameCanvas> _canvas;
};

}  // namespace Game
