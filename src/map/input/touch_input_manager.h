#pragma once

#include <map>

#include "map/input/input_manager.h"
#include "map/input/touch_state.h"

namespace Engine {
struct Touch;
}

namespace Game {

/// Level input by fingers; the mouse acts as finger 0. A tap is reported at the release, for what lies under the
/// finger then; a finger held on an object for more than half a second holds it instead, and drags a worker.
class TouchInputManager final : public InputManager {
public:
    void Tick() override;

    Engine::Vector3 GetPointerPosition() const override;
    bool IsPointerDown() const override;
    bool IsPointerOverUI() const override;

protected:
    void OnGameStateChanged(const GameStateChangedSignal& signal) override;

private:
    /// True when a press began or ended, which ends the frame's handling.
    bool HandleTouch(const Engine::Touch& touch);
    bool OnBegan(TouchState& state, Engine::Vector2 screenPoint);
    bool OnMoved(TouchState& state, Engine::Vector2 screenPoint);
    bool OnEnded(TouchState& state, Engine::Vector2 screenPoint);
    void AgeHeldFingers();

    std::map<int, TouchState> _touchStates;
};

}  // namespace Game
