#pragma once

#include "core/prelude.h"

namespace Game {

struct TaskCreatedSignal;

/// Tells a level object that a tap on it became a task, so that it can answer with its little jump.
class TaskStartNotifyHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnTaskCreated(const TaskCreatedSignal& signal);

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
