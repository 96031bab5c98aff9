#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "map/input/i_input_manager.h"

namespace Engine {
class Camera;
}

namespace Game {

class AsyncManager;
class MainCamera;

/// A pointer that scripts and tests move by hand: it fires the same input signals as the touch and mouse managers, on
/// the object under the simulated pointer, so that a level can be played without a person. The game binds it in place
/// of the touch input in a test scene.
///
///     _inputManager->Click(bush.GetPosition());
///     _inputManager->Click(0.5f, lever.GetPosition());  // held for half a second of game time
class TestInputManager final : public Service, public IInputManager, public IInitializable, public ITickable {
public:
    // The pointer
    Vector3 GetPointerPosition() const override { return _pointerPosition; }
    bool IsPointerDown() const override { return _isPointerDown; }
    bool IsPointerOverUI() const override { return false; }
    void SetFilters(std::vector<SceneObject*> filters) override { _filters = std::move(filters); }
    bool IsObjectAllowed(const SceneObject& object) const override;

    // Presses
    /// A tap within one tick, at a point of the map.
    void Click(Vector3 position);
    /// A press held for that long in game time; a length of 0 presses and releases in one frame.
    RoutineHandle Click(float length, Vector3 position);

    void Initialize() override;
    void Tick() override;

private:
    Routine Hold(float length, Vector3 position);
    SceneObject* FindHovered() const;

    Vector3 _pointerPosition;
    bool _isPointerDown = false;
    bool _isPointerDownOneFrame = false;
    bool _isPointerUpOneFrame = false;
    Weak<SceneObject> _activeObject;
    std::vector<SceneObject*> _filters;
    Engine::Camera* _view = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<MainCamera> _mainCamera;
    Inject<AsyncManager> _asyncManager;
};

}  // namespace Game
