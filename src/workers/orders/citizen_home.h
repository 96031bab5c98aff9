#pragma once

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

/// The controller of a citizen, which walks home to an object of the level rather than to a cottage.
class ICitizenHome {
public:
    virtual ~ICitizenHome() = default;

    /// Where the citizen goes when no marker leads it on; null keeps the home its kind gives it.
    virtual void SetHomeTarget(Engine::SceneObject* home) = 0;
};

}  // namespace Game
