#pragma once

#include "engine/base/weak.h"
#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// Where a path walker is headed: a scene object that may move or vanish, or a fixed point.
class IPathTarget {
public:
    virtual ~IPathTarget() = default;

    /// The zero position once a target object no longer exists.
    virtual Engine::Vector3 GetPosition() const = 0;
};

/// A walk toward a scene object, wherever it is now.
class PathTargetSceneObject final : public IPathTarget {
public:
    explicit PathTargetSceneObject(Engine::SceneObject& target);

    Engine::Vector3 GetPosition() const override;

private:
    Engine::Weak<Engine::SceneObject> _target;
};

/// A walk toward a fixed point.
class PathTargetVector3 final : public IPathTarget {
public:
    explicit PathTargetVector3(Engine::Vector3 target) : _target(target) {}

    Engine::Vector3 GetPosition() const override { return _target; }

private:
    Engine::Vector3 _target;
};

}  // namespace Game
