#pragma once

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Game {

struct StateCapabilities;

/// One state of a level object. The object's controller holds its states in a fixed order, one of them current, and
/// alone calls their life cycle: `Init` once when the object starts, `Enter` and `Exit` around each time a state is
/// current, `Tick` every frame of play and `PauseTick` every other frame while it is current.
class IState {
public:
    virtual ~IState() = default;

    virtual void Init() = 0;
    virtual void Enter() = 0;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
    virtual void PauseTick() = 0;
    /// Whether `Tick` or `PauseTick` ever does anything. A controller whose current state has no timed work leaves
    /// the frame's updates until its state changes.
    virtual bool HasTimedWork() const { return true; }
    virtual Engine::SceneObject* GetSceneObject() const = 0;
    /// Where the state stood when it was initialised; its current place until then.
    virtual Engine::Vector3 GetPosition() const = 0;

    /// Which of the controller's questions the state answers itself. The table is the same for the state's whole life,
    /// so the controller asks it without casting.
    virtual const StateCapabilities& GetCapabilities() const = 0;
};

}  // namespace Game
