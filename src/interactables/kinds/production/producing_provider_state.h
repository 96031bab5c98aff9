#pragma once

#include "engine/container/factory.h"
#include "interactables/kinds/production/resource_provider_state.h"
#include "workers/ai/ai_task_factories.h"
#include "workers/ai/producing_provider.h"

namespace Game {

class ITaskManager;

/// A timed producer that runs only while a worker is inside: the worker walks in and disappears, and from then on
/// every `FloatParam0` seconds of play one batch of `Give` enters the stock, under the worker-producing bar, until
/// the player calls him out by cancelling his task. A partial cycle gives nothing; entering the state gives nothing.
class ProducingProviderState final : public ResourceProviderState, public IProducingProvider {
public:
    enum class EState { Empty, Busy };

    /// Shows and places the state, and arms a full period; no batch, bar or sound.
    void Enter() override;
    void Tick() override;
    void OnInteractionStarted() override;
    /// The worker leaves: the bar stops and the door sounds; nothing is given.
    void OnInteractionFinished(int multiplier) override;
    bool IsInteractableOrWorking() const override { return IsInteractable(); }
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    bool IsAvailableBonus() const override { return false; }

    bool IsBusy() const override { return _currentState == EState::Busy; }
    bool IsEmpty() const override { return _currentState == EState::Empty; }
    void SetBusy() override { _currentState = EState::Busy; }
    void SetEmpty() override { _currentState = EState::Empty; }

private:
    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<AIWaitForOtherWorkersFactory> _aiWaitingForOtherWorkersFactory;
    Inject<AIWaitWhileBusyTaskFactory> _aiWaitWhileBusyTaskFactory;
    Inject<ITaskManager> _taskManager;
    EState _currentState = EState::Empty;
};

}  // namespace Game
