#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class IWorker;
class IWorkerManager;
struct WorkerFreeSignal;
struct WorkerMovedToHomeSignal;

/// How the stock of a kind compares with a listed count. Names and numbers are data.
enum class Condition { More, MoreOrEqual, Equal, LessOrEqual, Less };

/// A gate that holds its object until the stock meets the condition on every kind of its cost and enough workers of
/// its kind are free, then moves the object on by itself. It spends nothing: the cost only names kinds and counts.
/// It looks again on entry and whenever a worker of its kind comes home or becomes free, not when the stock changes.
class WaitResourceCountState final : public BaseState {
public:
    Game::Condition Condition = Game::Condition::Equal;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Exit() override;

    /// With a worker given, only one of the gate's kind counts.
    void CheckResources(const IWorker* worker);

private:
    void WorkerMovedToHome(const WorkerMovedToHomeSignal& signal);
    void WorkerFree(const WorkerFreeSignal& signal);
    bool IsStockMet(const Game::BalanceSettings& balance) const;

    Inject<IWorkerManager> _workerManager;
};

}  // namespace Game
