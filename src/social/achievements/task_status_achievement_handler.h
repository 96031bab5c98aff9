#pragma once

#include "core/prelude.h"

namespace Game {

struct GameStateChangedSignal;
struct TaskCreatedSignal;
struct TaskStatusChangedSignal;

/// Counts the level's finished tasks as they finish, and its created and cancelled tasks together when play ends.
/// It lives with the level scene.
class TaskStatusAchievementHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    int _createdCount = 0;
    int _cancelledCount = 0;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
