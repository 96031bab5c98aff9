#pragma once

#include "core/prelude.h"
#include "interactables/framework/task_failed_reason.h"

namespace Game {

class ITaskTarget;

/// Tells a level object why a tap on it made no task, so that it can answer in its own way and its scripts hear of it.
class TaskFailedNotifyHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    static void Notify(ITaskTarget* target, ETaskFailedReason reason);

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
