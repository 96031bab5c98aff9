#include "interactables/kinds/trolleys/trolley_state.h"

#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/staircases/staircase_entity.h"
#include "interactables/kinds/trolleys/trolley_worker_animation_handler.h"
#include "map/tasks/task.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/ai/ai_wait_playing_animation_task.h"
#include "workers/ai/ai_wait_state_tasks.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

/// Workers climb in and out this many seconds apart.
constexpr float ClimbInterval = 0.3f;
/// Climbing out runs in reverse order of the first three seats.
constexpr int ReversedSeats = 2;

}  // namespace

const ComponentType<TrolleyState> trolleyStateType;

void TrolleyAnimation::Describe(Fields& fields) {
    fields("AnimationHandlers", AnimationHandlers);
    fields("EnterAnimation", EnterAnimation);
    fields("ExitAnimation", ExitAnimation);
}

void TrolleyState::Describe(Fields& fields) {
    StaircaseState::Describe(fields);
    fields("_trolleyAnimations", _trolleyAnimations);
}

void TrolleyState::Enter() {
    StaircaseState::Enter();
    const std::vector<TrolleyWorkerAnimationHandler*>& seats = _trolleyAnimations.AnimationHandlers;
    if (seats.empty() || _trolleyAnimations.EnterAnimation.empty() || _trolleyAnimations.ExitAnimation.empty()) {
        Log::TraceError(GameLogTag::Behaviour, &Object(),
                        "TrolleyState: Empty animations params! Check TrolleyAnimations!");
    }
    const Game::BalanceSettings* balance = GetBalanceSettings();
    const int shown = balance != nullptr ? balance->WorkerCount : 0;
    for (size_t index = 0; index < seats.size(); ++index) {
        if (seats[index] != nullptr) {
            seats[index]->Object().SetActive(static_cast<int>(index) < shown);
        }
    }
}

TrolleyWorkerAnimationHandler* TrolleyState::GetSeat(int index) const {
    const std::vector<TrolleyWorkerAnimationHandler*>& seats = _trolleyAnimations.AnimationHandlers;
    return index >= 0 && index < static_cast<int>(seats.size()) ? seats[index] : nullptr;
}

TrolleyState* TrolleyState::CounterpartTrolley() const {
    StaircaseEntity* counterpart = Staircase().TargetStaircase();
    return counterpart != nullptr ? dynamic_cast<TrolleyState*>(counterpart->GetCurrentState()) : nullptr;
}

void TrolleyState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                           bool isPrimaryMode) {
    _ai = &ai;
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    const int index = facade != nullptr ? facade->GetWorkerIndex() : -1;
    TrolleyState* counterpart = CounterpartTrolley();
    if (facade != nullptr && counterpart != nullptr) {
        // No tap on the other end until this worker has come out of it.
        counterpart->Interactable = false;
    }
    // A worker past the seats of either trolley rides as one without a seat of its own: no climbing clips at all,
    // rather than climbing out of a seat it never climbed into.
    TrolleyWorkerAnimationHandler* seat = GetSeat(index);
    TrolleyWorkerAnimationHandler* exitSeat = counterpart != nullptr ? counterpart->GetSeat(index) : nullptr;
    if (seat == nullptr || exitSeat == nullptr) {
        seat = nullptr;
        exitSeat = nullptr;
    }
    BeginBoarding(task);
    if (isPrimaryMode) {
        PlayOwnAnimation();
    }
    PushGathering(task, worker);
    PushGoingIn(worker);
    if (seat != nullptr) {
        seat->SetState(true);
        PushClimb(*seat, _trolleyAnimations.EnterAnimation, static_cast<float>(index) * ClimbInterval, worker);
    }
    Step([this] { ++_ridersAboard; });
    if (isPrimaryMode) {
        // The floor changes only once every rider sits: a seat on the floor left behind is out of sight, and its
        // clip, stopped there, would never let a late rider in.
        ai.PushTask(_aiWaitWhileTaskFactory->Create([this, task] { return !IsCrewAboard(task); }));
        Step([this, task] {
            SetStatus(task, ETaskStatus::Running);
            CloseCircle();
        });
    }
    // Unlike a staircase, the trolley waits for the closing circle to end.
    ai.PushTask(_aiWaitWhileTaskFactory->Create([this] { return !IsTransitionsCompleted(); }));
    if (seat != nullptr) {
        Step([seat] { seat->Stop(); });
    }
    PushWalkToCounterpart(worker);
    if (exitSeat != nullptr) {
        Step([exitSeat] { exitSeat->PrePlay(); });
    }
    if (isPrimaryMode) {
        Step([this] { SwitchSubLevel(); });
    }
    Step([this, &worker, exitSeat] {
        MoveIntoNewHome(worker);
        if (exitSeat != nullptr) {
            exitSeat->PrePlay();
        }
    });
    if (exitSeat != nullptr) {
        exitSeat->SetState(false);
        const float delay = static_cast<float>(std::max(0, ReversedSeats - index)) * ClimbInterval;
        PushClimb(*exitSeat, _trolleyAnimations.ExitAnimation, delay, worker);
        Step([exitSeat] { exitSeat->Stop(); });
    }
    Step([this, ai = _ai, &worker] {
        StepOut(*ai, worker);
        if (TrolleyState* arriving = CounterpartTrolley()) {
            arriving->Interactable = true;
        }
    });
    if (isPrimaryMode) {
        Step([this] { Staircase().OnInteractionFinished(1); });
    }
    _ai = nullptr;
}

void TrolleyState::BeginBoarding(const std::shared_ptr<Task>& task) {
    if (_boardingTrip.lock() != task) {
        _boardingTrip = task;
        _ridersAboard = 0;
    }
}

bool TrolleyState::IsCrewAboard(const std::shared_ptr<Task>& task) const {
    return _ridersAboard >= WorkersOnTrip(task);
}

void TrolleyState::PushClimb(TrolleyWorkerAnimationHandler& seat, const std::string& clip, float delay,
                             IAIFacade& worker) {
    _ai->PushTask(_aiTimeoutTaskFactory->Create(delay));
    _ai->PushTask(_aiWaitPlayingAnimationTaskFactory->Create(seat, std::vector<std::string>{clip},
                                                             dynamic_cast<IWorker*>(&worker)));
}

}  // namespace Game
