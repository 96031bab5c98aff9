#pragma once

#include "map/input/input_manager.h"

namespace Game {

/// Level input by the mouse: hovering outlines what lies under it, a click taps it, and a press on a worker or on a
/// droppable object holds it until the button is released.
class MouseInputManager final : public InputManager {
public:
    void Initialize() override;
    void Tick() override;

    Engine::Vector3 GetPointerPosition() const override;
    bool IsPointerDown() const override;
    bool IsPointerOverUI() const override;

protected:
    void OnGameStateChanged(const GameStateChangedSignal& signal) override;

private:
    void LogCursors() const;
    void Hover(Engine::Vector2 screenPoint);
    void Press(Engine::Vector2 screenPoint);
    void Hold(Engine::Vector2 screenPoint);
    void Release();

    /// Empties when the object goes, so that a level left in play leaves nothing behind to point into.
    Weak<Engine::SceneObject> _activeObject;
    bool _isWorkerBlocked = false;
    /// The press went to the interface: its release is no tap on the map, even when what took it has gone by then,
    /// as a bubble that a tap closes has.
    bool _isPressOverUI = false;
};

}  // namespace Game
