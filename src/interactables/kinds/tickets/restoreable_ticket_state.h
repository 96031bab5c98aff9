#pragma once

#include "interactables/framework/providers/multiply_provider.h"
#include "interactables/kinds/crews/crew_steps.h"
#include "interactables/kinds/sources/restoreable_state.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class ITaskManager;

/// A restorable source that a worker serves with a ticket from home: he stands at `WorkerPoint` beside it and waits
/// for the player's tap on him, whose timing pays the object's `Give` once or three times, straight into the stock.
/// Nothing is carried home. Its object is composed by the high striker's installer, whose taps reach the worker.
class RestoreableTicketState final : public RestoreableState, public IMultiplyProvider {
public:
    /// The look while the worker waits for the tap.
    Engine::FigurePlayer* EmptyState = nullptr;
    /// The look while nobody is served.
    Engine::FigurePlayer* ReadyState = nullptr;
    /// The pay-outs, by multiplier less one: an entry for every multiplier the tap can give.
    std::vector<Engine::FigurePlayer*> InteractAnimation;
    bool IsPunchOnReady = true;
    /// The swing of the timing marker starts at `MinSpeed` and speeds up to `MaxSpeed`.
    float MinSpeed = 6;
    float MaxSpeed = 15;
    /// Where the worker stands, from the state's position; mirrored with the object.
    Vector3 WorkerPoint;

    void Describe(Fields& fields) override;
    void Init() override;

    // The serving.
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    Vector3 GetWorkerPosition() const;
    /// The worker's animation reached its event: the object pays out by the multiplier.
    void OnInteractionProcessed(std::string_view eventName) override;
    /// The worker carries nothing home.
    std::optional<Game::DropResources> GetDropResources() override;

    // The cycle.
    void SetReady(bool isSilently) override;
    void SetRestore() override;

    int GetMultiplier() const override { return Multiplier; }
    void SetMultiplier(int multiplier) override { Multiplier = multiplier; }

    /// The pay-out multiplier of the current serving.
    int Multiplier = 1;

protected:
    void TickInternal() override;

private:
    void ShowWaiting(bool isWaiting);
    void HidePayOuts();
    void PlayPayOut();
    void PayOut();
    void PushWalk(AIController& ai, CrewSteps& steps, const std::shared_ptr<Task>& task, bool isPrimaryMode);
    void PushStatus(AIController& ai, const std::shared_ptr<Task>& task, ETaskStatus status);

    CrewStepFactories _steps;
    Inject<AIMoveToTicketTaskFactory> _aiMoveToTicketTaskFactory;
    Inject<AIWaitTapOnWorkerFactory> _aiWaitTapOnWorkerFactory;
    Inject<ITaskManager> _taskManager;
};

}  // namespace Game
