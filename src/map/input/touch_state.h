#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {

/// What one finger is doing, from its press to its release.
struct TouchState {
    Engine::SceneObject* ActiveTarget = nullptr;
    /// Seconds of frame time since the press, or since the finger reached its target.
    float Lifetime = 0;
    /// The hold has fired.
    bool OverActivated = false;
    bool Pressed = false;
    /// A worker is being dragged.
    bool Blocked = false;
    /// Pressed in this frame.
    bool IsBegan = false;
};

}  // namespace Game
