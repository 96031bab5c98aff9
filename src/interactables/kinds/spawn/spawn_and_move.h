#pragma once

#include "core/prelude.h"
#include "level/vocabulary/map_object_settings.h"

namespace Game {

class BaseState;
class IStateController;
class StateController;
struct FlyingStateControllerMoveCompleteSignal;

/// What the spawn-and-move states share: the object made from the template beside the state and sent to its landing
/// point, at most once, and the step on of both objects when it lands or a rocket hits.
class SpawnAndMove {
public:
    Game::ResourceDropSettings ResourceDropSettings;

    /// Makes the object and sends it off, unless one was made already; the state then takes no more taps.
    void Spawn(DiContainer& container, BaseState& state);
    bool IsSpawned() const { return _spawned; }
    /// The object that was made, or null.
    StateController* GetSpawnedController() const;

    /// When the signal tells of the made object's landing, it and then the own object move on.
    void OnMoveComplete(const FlyingStateControllerMoveCompleteSignal& signal, IStateController& own) const;
    /// A rocket's hit moves the made object on, when there is one, and the own object.
    void OnRocketHit(IStateController& own) const;

private:
    Weak<SceneObject> _object;
    bool _spawned = false;
};

}  // namespace Game
