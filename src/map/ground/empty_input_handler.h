#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class CancelCommandFactory;
class GameManager;
class GamePauseManager;
class IInputManager;
class IPathGraph;
class IWorkerManager;
struct CancelBonusSignal;
struct InputPreDownSignal;
struct InputToggleSignal;
struct StartBonusSignal;
struct StopBonusSignal;

/// Gives a press on bare ground a meaning during play: the nearest idle worker walks to the way point by the spot, and
/// the cancel bonus can call the walk back.
class EmptyInputHandler final : public Service, public IDisposable {
public:
    void Construct() override;
    void Dispose() override;

private:
    void OnPreDown(const InputPreDownSignal& signal);
    void OnInputToggle(const InputToggleSignal& signal);
    void OnStartBonus(const StartBonusSignal& signal);
    void OnStopBonus(const StopBonusSignal& signal);
    void OnCancelBonus(const CancelBonusSignal& signal);
    bool IsGroundPress(const SceneObject* target) const;
    void SendNearestWorker(Vector3 point);

    Inject<CancelCommandFactory> _cancelCommandFactory;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<IPathGraph> _pathGraph;
    Inject<SignalBus> _signalBus;
    Inject<IWorkerManager> _workerManager;
    Inject<IInputManager> _inputManager;
    float _maxDistance = 0;
    bool _isInputToggle = false;
    bool _isStartHammerBonus = false;
};

}  // namespace Game
