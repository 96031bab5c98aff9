#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "interactables/framework/i_aviability_handler.h"

namespace Game {

class GameManager;
class ILightSystem;
class IPathController;
class ITaskManager;
class ITaskTarget;
struct FrozenStateChangedSignal;
struct GameStateChangedSignal;
struct LightChangedSignal;

/// Whether the player can use one level object now. Each of its four facts is tested again only on the signals that
/// can change it, and every question is answered from the stored flags.
class AviabilityHandler final : public Service, public IInitializable, public IDisposable, public IAviabilityHandler {
public:
    void Initialize() override;
    void Dispose() override;

    bool IsAvailable() const override;
    bool IsPathAvailable() const override { return _isPathAvailable; }
    bool IsResourcesAvailable() const override { return _isResourcesAvailable; }
    bool IsLightAvailable() const override { return _isLightAvailable; }
    bool IsFrozenAvailable() const override { return _isFrozenAvailable; }
    void SetCheckPathOnWayPoint(bool onWayPoint) override { _isCheckPathOnWayPoint = onWayPoint; }
    void UpdateAviability() override;
    void RecalculatePathAviability() override;
    void CheckResources() override;
    void InitializeLight() override;

private:
    bool TestPath() const;
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnFrozenStateChanged(const FrozenStateChangedSignal& signal);
    void OnLightChanged(const LightChangedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<ITaskManager> _taskManager;
    Inject<ILightSystem> _lightSystem;
    Inject<ITaskTarget> _taskTarget;
    Inject<IPathController> _pathController;
    bool _isAvailable = false;
    bool _isPathAvailable = false;
    bool _isLightAvailable = true;
    bool _isFrozenAvailable = true;
    bool _isResourcesAvailable = false;
    bool _isCheckPathOnWayPoint = false;
};

}  // namespace Game
