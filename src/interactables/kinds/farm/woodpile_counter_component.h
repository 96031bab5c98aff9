#pragma once

#include "core/prelude.h"

namespace Game {

class ITaskManager;
class StateController;
struct CheckFreeWoodpileSignal;
struct WoodpileStateChangedSignal;

/// On a stump that feeds the woodpiles: counts the woodpiles with room, from its construction on. At each check after
/// the last one fills up, the stump jumps to its last state and its task is cancelled.
class WoodpileCounterComponent final : public Component {
public:
    void Construct() override;
    void OnDestroy() override;

    bool IsWoodpileAvailable() const { return _woodpileCounter > 0; }

private:
    void OnWoodpileStateChanged(const WoodpileStateChangedSignal& signal);
    void ChangeStumpAvailable(const CheckFreeWoodpileSignal& signal);

    int _woodpileCounter = 0;
    Inject<SignalBus> _signalBus;
    Inject<StateController> _stateController;
    Inject<ITaskManager> _taskManager;
};

}  // namespace Game
