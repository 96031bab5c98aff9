#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

struct GamePauseChangedSignal;

/// Freezes a level object's skeletal animations while the game is paused, and gives each its own speed back after.
class SkeletonAnimationPauseController final : public Service, public IInitializable, public IDisposable {
public:
    /// The id under which the installer binds the object's root for this controller.
    static constexpr std::string_view TransformId = "SkeletonAnimationPauseRoot";

    void Initialize() override;
    void Dispose() override;

private:
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<SceneObject> _transform{TransformId};
    std::vector<Engine::FigurePlayer*> _skeletonAnimations;
    std::vector<float> _skeletonAnimationTimeScales;
    /// A repeated report of the same pause changes nothing, so a second pause cannot remember the frozen speed.
    bool _isPaused = false;
};

}  // namespace Game
