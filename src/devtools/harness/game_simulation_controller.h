#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;
class GameWindowManager;
class IInputManager;
class IInteractableManager;
class IResourceManager;
class TaskManager;
class TestInputManager;
struct TimeoutSignal;

/// Plays a level by itself in a simple way, for tests of whole levels: each step taps the first map object that can
/// take work now, and a level that runs out of time gets 15 s more, so that the test sees it through.
class IGameSimulationController {
public:
    virtual ~IGameSimulationController() = default;
    /// Looks up the level's services; call it once the level scene is built.
    virtual void InjectSceneContext(DiContainer& sceneContainer) = 0;
    virtual bool IsSimulationFinished() const = 0;
    virtual void Tick() = 0;
};

class GameSimulationController final : public IGameSimulationController, public Owner {
public:
    /// A restorable source whose resource the stock already holds more than this of is not worth a tap.
    static constexpr int EnoughStock = 100;
    static constexpr float ExtraTime = 15;

    /// Taps only when the input manager is the test harness's.
    GameSimulationController(IInputManager& inputManager, GameManager& gameManager, SignalBus& signalBus,
                             GameWindowManager& windowManager);
    ~GameSimulationController() override { Dispose(); }

    void InjectSceneContext(DiContainer& sceneContainer) override;
    /// True once the level is won.
    bool IsSimulationFinished() const override;
    void Tick() override;
    void Dispose();

private:
    bool IsWorthTap(class StateController& target) const;
    void OnTimeout();

    TestInputManager* _inputManager;
    GameManager& _gameManager;
    SignalBus& _signalBus;
    GameWindowManager& _windowManager;
    IInteractableManager* _interactableManager = nullptr;
    TaskManager* _taskManager = nullptr;
    IResourceManager* _resourceManager = nullptr;
    SignalBus* _sceneBus = nullptr;
};

}  // namespace Game
