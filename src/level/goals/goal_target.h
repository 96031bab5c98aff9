#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Game {

/// What a goal points at: a level object that counts towards a goal by its goal tag. The objects' state controllers
/// are the targets, and a goal keeps the controller, not the scene object, because a task often ends after its
/// object is gone.
class IGoalTarget {
public:
    virtual ~IGoalTarget() = default;

    /// Null once the object is destroyed.
    virtual Engine::SceneObject* GetSceneObject() const = 0;
    /// It takes part in goal counting.
    virtual bool IsCountGoals() const = 0;
    /// The designer's goal tag; empty for an untagged object.
    virtual std::string GetGoalTag() const = 0;
};

}  // namespace Game
