#pragma once

#include "interactables/framework/providers/tapable.h"
#include "interactables/kinds/sources/restoreable_state.h"

namespace Game {

class ITaskManager;
struct CancelBonusSignal;
struct StartBonusSignal;
struct StopBonusSignal;
struct TaskRemovedSignal;

/// A restorable source that offers several resources and gives one per take, as the player picks: a tap on the ready
/// source asks the level for a choice of the kinds of its `Give`, and the pick sends a worker who brings back only that
/// kind. While the choice is open (`WaitingCommand`) or a worker is on his way (`Waiting`) nothing else can target it.
class SwitchRestoreableState final : public RestoreableState, public ITapable {
public:
    void Enter() override;
    void Exit() override;

    // The choice.
    /// A tap on the ready source opens the choice; any other tap does nothing.
    void Tap() override;
    /// A choice button: sends a worker for that kind, or finishes at once with a pending hammer.
    void OnClick(EResourceType type);
    /// The choice was dismissed: the source is ready again.
    void OnCancel();
    bool IsWaitingCommand() const { return _currentState == EState::WaitingCommand; }
    bool IsWaiting() const { return _currentState == EState::Waiting; }
    EResourceType GetCurrentType() const { return _currentType; }

    // The cycle.
    void SetReady(bool isSilently) override;
    void OnInteractionFinished(int multiplier) override;
    void ApplyHammerBonus(float multiplier) override;

    // What the worker brings.
    /// Only the chosen kind, with its start-pack addition.
    std::optional<Game::DropResources> GetDropResources() override;
    void OnHintShown(UIHint& hint) override;

protected:
    void Construct() override;
    void DropResources(Vector3 position, const ResourceStacks& resources) override;

private:
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnStartBonus(const StartBonusSignal& signal);
    void OnStopBonus(const StopBonusSignal& signal);
    void OnCancelBonus(const CancelBonusSignal& signal);
    /// A hammer mode that starts or ends closes a choice that no hammer waits for.
    void BonusChanged(BonusType type);
    void SetPhase(EState phase);
    void PushWorkerTask();
    void FinishWithHammer();

    Inject<ITaskManager> _taskManager;
    EResourceType _currentType = EResourceType::Food;
    bool _isApplyBonus = false;
    int _multiplierBonus = 1;
};

}  // namespace Game
