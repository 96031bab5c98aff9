/*
 * Queues the steps by which a worker serves this object, and pays out when his interaction event
 * arrives. ProvisionCustomPipeline only builds the queue; its lambdas run later, as the worker
 * reaches them, so looks and task statuses follow his progress. Multiplier joins the two halves:
 * it is written through SetMultiplier and then picks the sound, the pay-out figure and the amount
 * put into the stock. The restore that follows a serving is started by SetRestore and advanced by
 * TickInternal.
 */
#include "interactables/kinds/tickets/restoreable_ticket_state.h"

#include "engine/animation/figure_player.h"
#include "engine/animation/track_entry.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "interactables/framework/i_state_controller.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_ticket_task.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/ai/ai_wait_tap_on_worker.h"

namespace Game {
namespace {

/// The worker is near enough for the player to tap him from this far.
constexpr float TicketDistance = 3;
/// The pay-out ends this long before the interaction.
constexpr float PayOutLead = 0.1667f;

void SetShown(Engine::FigurePlayer* figure, bool isShown) {
    // The figures are plain pointers that default to null, so the check here spares the callers
    // their own.
    if (figure != nullptr) {
        figure->Object().SetActive(isShown);
    }
}

}  // namespace

void RestoreableTicketState::Describe(Fields& fields) {
    RestoreableState::Describe(fields);
    fields("EmptyState", EmptyState);
    fields("ReadyState", ReadyState);
    fields("InteractAnimation", InteractAnimation);
    fields("IsPunchOnReady", IsPunchOnReady);
    fields("MinSpeed", MinSpeed);
    fields("MaxSpeed", MaxSpeed);
    fields("WorkerPoint", WorkerPoint);
}

void RestoreableTicketState::Init() {
    HidePayOuts();
    ShowWaiting(false);
    RestoreableState::Init();
}

// The serving

Vector3 RestoreableTicketState::GetWorkerPosition() const {
    return GetPosition() + FlipOnX(WorkerPoint);
}

void RestoreableTicketState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                     IAIFacade& worker, bool isPrimaryMode) {
    CrewSteps steps(ai, _steps.Get(_fxFloatingResourcesManager.Get()), task, worker);
    steps.ShowWorker();
    PushWalk(ai, steps, task, isPrimaryMode);
    PushStatus(ai, task, ETaskStatus::WaitingAction);
    ai.PushTask(_steps.WaitForOthers->Create(task));
    // Without primary mode the queue ends here, after the walk, the status and the wait for the
    // others. The tap, the interaction and the changes of look are queued in primary mode alone.
    if (!isPrimaryMode) {
        return;
    }
    // Queued and not called directly, because this method runs before the worker has walked; a
    // direct call would show the waiting look at once.
    ai.PushTask(_steps.Function->Create([this](IAIFacade&) { ShowWaiting(true); }));
    ai.PushTask(_aiWaitTapOnWorkerFactory->Create(*this, worker));
    // The lambda captures the state and not the number, so Multiplier is read when this step runs,
    // after the tap. A multiplier of 1 plays Special1; 2 or 3 plays Special2.
    ai.PushTask(_steps.Function->Create([this, task](IAIFacade&) {
        PlaySound(Multiplier < 2 ? AudioSettings.Special1 : AudioSettings.Special2);
        _taskManager->SetTaskStatus(*task, ETaskStatus::Running);
    }));
    // A booth without a balance is refused when a level loads; anywhere else its worker strikes at once.
    const Game::BalanceSettings* balance = GetBalanceSettings();
    const float time = balance != nullptr ? balance->InteractionTime : 0;
    const EInteractionType kind = balance != nullptr ? balance->InteractionType : EInteractionType{};
    // A reference cast throws std::bad_cast when it fails, so the controller of this state must
    // also be an IInteractableTarget.
    auto& object = dynamic_cast<IInteractableTarget&>(*_stateController);
    ai.PushTask(_steps.Interact->Create(time, static_cast<float>(kind), object, worker, task));
    // The last step undoes what OnInteractionProcessed did to the looks: the ready look returns
    // and the pay-out figure is hidden.
    ai.PushTask(_steps.Function->Create([this](IAIFacade&) {
        ShowWaiting(false);
        HidePayOuts();
    }));
}

void RestoreableTicketState::PushWalk(AIController& ai, CrewSteps& steps, const std::shared_ptr<Task>& task,
                                      bool isPrimaryMode) {
    const Vector3 stand = GetWorkerPosition();
    // There are three walks. With no cost to fetch, the worker goes to the stand empty-handed;
    // with one, primary mode fetches it from home and walks on with the Box move type, while the
    // others still walk with Empty.
    if (!steps.NeedsCostFetched(_isReturnHome)) {
        steps.MoveTo(stand, EMoveType::Empty, false);
        return;
    }
    if (!isPrimaryMode) {
        steps.MoveTo(stand, EMoveType::Empty, true);
        return;
    }
    steps.FetchCostFromHome(true);
    // The player may tap the worker as soon as he comes near with the ticket.
    auto near = [this, task] { _taskManager->SetTaskStatus(*task, ETaskStatus::WaitingOthers); };
    // The callback sets WaitingOthers during the approach; the step that PushStatus queues after
    // the walk then sets WaitingAction.
    ai.PushTask(_aiMoveToTicketTaskFactory->Create(stand, TicketDistance, static_cast<float>(EMoveType::Box), true,
                                                   std::move(near)));
}

void RestoreableTicketState::PushStatus(AIController& ai, const std::shared_ptr<Task>& task, ETaskStatus status) {
    // The task is captured as a shared_ptr copy, so it stays alive for as long as the queued step
    // does.
    ai.PushTask(
        _steps.Function->Create([this, task, status](IAIFacade&) { _taskManager->SetTaskStatus(*task, status); }));
}

std::optional<Game::DropResources> RestoreableTicketState::GetDropResources() {
    // The optional holds a value, an empty DropResources, and is not std::nullopt; a caller that
    // tests has_value() gets true.
    return Game::DropResources{};
}

void RestoreableTicketState::OnInteractionProcessed(std::string_view /*eventName*/) {
    // Both looks go, so that the pay-out figure does not play over either of them.
    SetShown(EmptyState, false);
    SetShown(ReadyState, false);
    PlayPayOut();
    PayOut();
    PlaySound(AudioSettings.Interaction);
}

void RestoreableTicketState::PlayPayOut() {
    // Multiplier 3 picks entry 2. A multiplier of 0, one beyond the list or a null entry skips the
    // animation, but PayOut still runs and the stock is paid.
    const int index = Multiplier - 1;
    if (index < 0 || index >= static_cast<int>(InteractAnimation.size()) || InteractAnimation[index] == nullptr) {
        return;
    }
    Engine::FigurePlayer& payOut = *InteractAnimation[index];
    payOut.Object().SetActive(true);
    payOut.Reset();
    // Taken after Reset, so that the time and speed set below go to the track that is current from
    // then on.
    TrackHandle track = payOut.GetCurrent();
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (track == nullptr || balance == nullptr) {
        return;
    }
    track->SetTime(0);
    // Fits the whole clip into the interaction time less the lead: for an interaction of 2 seconds
    // the length is 1.8333, and a clip of 3.6666 seconds runs at double speed. An interaction no
    // longer than the lead leaves the speed alone, which avoids dividing by zero or playing
    // backwards.
    const float length = balance->InteractionTime - PayOutLead;
    if (length > 0) {
        track->TimeScale = track->GetDuration() / length;
    }
}

void RestoreableTicketState::PayOut() {
    ResourceStacks paid;
    for (const ResourceStack& stack : GetProvidedResources()) {
        // A stack of 5 with multiplier 3 is paid as 15.
        paid.push_back(stack * Multiplier);
    }
    if (paid.empty()) {
        return;
    }
    const Vector3 position = GetPosition();
    // Either effects manager may be absent. The Push below does not depend on them, so the stock
    // is paid in both cases.
    if (_fxFloatingResourcesManager) {
        _fxFloatingResourcesManager->DropResources(position, paid, false);
    }
    if (_fxDropResourcesManager) {
        _fxDropResourcesManager->DropResources(position, paid, false, false);
    }
    _resourceManager->Push(paid);
}

// The cycle

void RestoreableTicketState::SetReady(bool isSilently) {
    RestoreableState::SetReady(isSilently);
    ShowWaiting(false);
}

void RestoreableTicketState::SetRestore() {
    const ResourceStacks give = GetProvidedResources();
    // Food is the default when nothing is provided, because front() on an empty list is undefined;
    // otherwise the first provided kind is used.
    StartRestore(give.empty() ? EResourceType::Food : give.front().ResourceType, 0);
}

void RestoreableTicketState::TickInternal() {
    if (!IsRestore()) {
        return;
    }
    TickRestoreWithClosing(0, IsPunchOnReady);
    // Asked a second time because the call above can end the restore, and a finished one has no
    // progress to show.
    if (IsRestore()) {
        ShowStepOfProgress();
    }
}

void RestoreableTicketState::ShowWaiting(bool isWaiting) {
    SetShown(EmptyState, isWaiting);
    SetShown(ReadyState, !isWaiting);
}

void RestoreableTicketState::HidePayOuts() {
    for (Engine::FigurePlayer* payOut : InteractAnimation) {
        SetShown(payOut, false);
    }
}

const ComponentType<RestoreableTicketState> restoreableTicketStateType;

}  // namespace Game
