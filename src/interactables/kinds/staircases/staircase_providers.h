#pragma once

#include "engine/math/vector.h"
#include "level/vocabulary/level_enums.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class StaircaseEntity;
struct StaircaseAnimationTriggerSettings;

/// A staircase as the level sees it: where it leads.
class IStaircaseProvider {
public:
    virtual ~IStaircaseProvider() = default;

    /// The staircase at the other end; null when the designer left it out.
    virtual StaircaseEntity* TargetStaircase() const = 0;
    virtual ESubLevelType TargetSubLevel() const = 0;
    virtual Engine::SceneObject* GetStaircaseObject() const = 0;
};

/// How workers come out of a staircase: where they step, and the clips that pace them.
class IStaircaseStateProvider {
public:
    virtual ~IStaircaseStateProvider() = default;

    virtual Engine::Vector3 GetExitPoint() const = 0;
    /// Null when the trip is paced by the path alone.
    virtual const StaircaseAnimationTriggerSettings* GetAnimationTriggerSettings() const = 0;
};

}  // namespace Game
