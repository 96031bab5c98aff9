#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class IHintProvider;
class IPathController;
class ISelectStateProvider;
class ITaskTarget;
class IUIHintManager;
class UIHint;
struct GameStateChangedSignal;
struct WorkerDragedSignal;

/// On a hidden object that takes a dropped worker: while a worker of its kind is dragged and the select object beside
/// its way points is not blocked, a popup says that the object needs water.
class NeedWaterHintHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnWorkerDraged(const WorkerDragedSignal& signal);
    void OnWorkerDroped();
    void FindSelectObject();

    UIHint* _currentHint = nullptr;
    Inject<IHintProvider> _hintProvider;
    Inject<IPathController> _pathController;
    ISelectStateProvider* _selectStateProvider = nullptr;
    Inject<SignalBus> _signalBus;
    Inject<ITaskTarget> _taskTarget;
    InjectOptional<IUIHintManager> _uiHintManager;
};

}  // namespace Game
