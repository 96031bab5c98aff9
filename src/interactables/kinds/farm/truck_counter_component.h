#pragma once

#include "core/prelude.h"

namespace Game {

class ITaskManager;
class StateController;
struct FarmTruckStateChangedSignal;

/// On an object that feeds the farm trucks: counts the trucks with room. It listens from its construction, before any
/// truck announces itself at the start of play; when the last truck fills up, the object's task is cancelled.
class TruckCounterComponent final : public Component {
public:
    void Construct() override;
    void OnDestroy() override;

    bool IsTruckAvailable() const { return _truckCounter > 0; }

private:
    void OnTruckStateChanged(const FarmTruckStateChangedSignal& signal);

    int _truckCounter = 0;
    Inject<SignalBus> _signalBus;
    Inject<ITaskManager> _taskManager;
    Inject<StateController> _stateController;
};

}  // namespace Game
