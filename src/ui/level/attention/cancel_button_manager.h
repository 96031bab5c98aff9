#pragma once

#include <map>

#include "core/prelude.h"
#include "ui/level/attention/cancel_button.h"

namespace Game {

struct GameStateChangedSignal;
struct TaskRemovedSignal;

/// Keeps one cancel button over each object that asked for one, until its task leaves the queue or the level ends.
class CancelButtonManager final : public Service, public IInitializable, public IDisposable {
public:
    /// Nothing when the target already has its button.
    void Spawn(ITaskTarget& target);
    void Remove(const ITaskTarget& target);
    CancelButton* FindButton(const ITaskTarget& target) const;

    void Initialize() override;
    void Dispose() override;

private:
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    std::map<const ITaskTarget*, CancelButton*> _cancelButtons;

    Inject<CancelButton::Pool> _pool;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
