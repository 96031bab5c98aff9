#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/input/i_input_manager.h"

namespace Engine {
class Camera;
}

namespace Game {

class GameManager;
class IMainCamera;
class IUIElement;
struct GameStateChangedSignal;
struct InputDelaySignal;
struct InputFilterSignal;
struct InputManagerSettings;
struct InputToggleSignal;
struct InputUIBlockedSignal;
struct InputUIUnblockedSignal;

/// What the touch and the mouse managers share: the interface elements that hold input back, the scripts' off
/// switch, the tutorials' filters and delays, and the pick. Level input is taken only before and during play.
///
/// It lasts for the whole run, so a new level starts with neither filters nor a delay.
class InputManager : public Service, public IInputManager, public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override;
    void Tick() override {}
    void Dispose() override;

    bool IsObjectAllowed(const Engine::SceneObject& object) const override;
    void SetFilters(std::vector<Engine::SceneObject*> filters) override;
    /// All level input is ignored for this many seconds of frame time.
    void SetDelay(float delay) { _delay = delay; }

protected:
    virtual void OnGameStateChanged(const GameStateChangedSignal& signal);

    bool IsUIBlocked() const { return !_uiElements.empty(); }
    /// Level input is taken only before and during play.
    bool IsPlaying() const;
    /// Counts a running delay down; true while it lasts.
    bool IsDelayed();
    bool IsAllowed(const Engine::SceneObject* object) const;
    /// The tapped object is one that the tutorial points at.
    bool IsFilterObject(const Engine::SceneObject* object) const;
    Engine::SceneObject* Pick(Engine::Vector2 screenPoint, bool workersFirst) const;
    Engine::Vector2 ToWorld(Engine::Vector2 screenPoint) const;
    const Engine::Camera* GetCamera() const { return _mainCameraView; }

    Inject<InputManagerSettings> _inputManagerSettings;
    Inject<IMainCamera> _mainCamera;
    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;

private:
    void OnInputToggle(const InputToggleSignal& signal);
    void OnInputUIBlocked(const InputUIBlockedSignal& signal);
    void OnInputUIUnblocked(const InputUIUnblockedSignal& signal);
    void OnInputFilter(const InputFilterSignal& signal);
    void OnInputDelay(const InputDelaySignal& signal);
    bool IsInsideFilter(const Engine::SceneObject* object) const;

    std::vector<IUIElement*> _uiElements;
    Engine::Camera* _mainCameraView = nullptr;
    bool _inputToggle = false;
    float _delay = 0;
    std::vector<Engine::SceneObject*> _filters;
};

}  // namespace Game
