#pragma once

#include "engine/container/factory.h"
#include "interactables/kinds/buttons/button_controller.h"
#include "workers/ai/ai_task_factories.h"
#include "workers/ai/producing_provider.h"

namespace Game {

class CancelButtonManager;

/// A button that a worker holds down until the player lets it go, by tapping it again or its cancel button. It tells
/// `Press` when the worker starts pressing and `Cancel` when the button is back up; it never takes a bonus, and takes a
/// new task only while nobody holds it.
class ClampedButtonController final : public ButtonController, public IProducingProvider {
public:
    enum class EState { Empty, Busy };

    /// Told of each release, in subscription order.
    ButtonSubscribers Cancel;

    void ToEndState() override {}
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() const override { return false; }
    bool IsProvideCustomPipeline() const override { return true; }
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;
    bool IsAvailable() const override;
    ECancelCommandType GetCancelType() const override { return ECancelCommandType::Hold; }

    bool IsBusy() const override { return _currentEState == EState::Busy; }
    bool IsEmpty() const override { return _currentEState == EState::Empty; }
    void SetBusy() override { _currentEState = EState::Busy; }
    void SetEmpty() override { _currentEState = EState::Empty; }

    void SubscrubeCancel(const void* subscriber, ButtonAction action);

private:
    /// The primary worker stands at the button: the task can only be let go, and the cancel button shows.
    void TakeHold(const std::shared_ptr<Task>& task);

    Inject<AIFunctionTaskFactory> _aiFunctionTaskFactory;
    Inject<AIMoveToObjectTaskFactory> _aiMoveToObjectTaskFactory;
    Inject<AIWaitForOtherWorkersFactory> _aiWaitingForOtherWorkersFactory;
    Inject<AIPressingButtonTaskFactory> _aiPressingButtonTaskFactory;
    Inject<CancelButtonManager> _cancelButtonManager;
    EState _currentEState = EState::Empty;
};

}  // namespace Game
