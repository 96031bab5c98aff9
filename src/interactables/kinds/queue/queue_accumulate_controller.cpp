/*
 * Moves a line of customers along a path, one at a time, in step with the queue's own states.
 * Initialization builds the path and then places the customers on it, and the first tick or an
 * early game state change takes the first of them and enters the next state. From there
 * `NextState` makes the change and `AfterChangeState` reacts: an accumulator state takes over the
 * customer's balance, and the move state sends the current customer off and walks the next one up.
 * The end of that second walk calls `NextState` again. The walks are tweens held in one list,
 * through which a game pause reaches them.
 */
#include "interactables/kinds/queue/queue_accumulate_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/accumulators/accumulator_state.h"
#include "interactables/kinds/select/actor_state_controller.h"
#include "interactables/kinds/taps/tapable_switch_state.h"
#include "level/states/game_state_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

namespace {

/// Customers stand this many places of the line apart while they wait.
constexpr int CustomerSpacing = 4;

}  // namespace

const ComponentType<QueueAccumulateController> queueAccumulateControllerType;

void QueueAccumulateController::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("ChildrenControllers", ChildrenControllers);
    fields("PathPoints", PathPoints);
    fields("TargetPoint", TargetPoint);
    fields("NumberMoveState", NumberMoveState);
    fields("NumberInteractState", NumberInteractState);
    fields("_blockedPointBeforeController", _blockedPointBeforeController);
    fields("_blockedPointAfterController", _blockedPointAfterController);
    fields("WithoutAcceleration", WithoutAcceleration);
    fields("MoveSpeedMultiplier", MoveSpeedMultiplier);
}

std::vector<Vector3> QueueAccumulateController::GetQueuePath() const {
    std::vector<Vector3> positions;
    positions.reserve(_internalPath.size());
    for (const QueuePoint& point : _internalPath) {
        positions.push_back(point.Position);
    }
    return positions;
}

void QueueAccumulateController::Initialize() {
    StateController::Initialize();
    RecalculatePath();
    PlaceCustomers();
    GetSignalBus().Subscribe(this, &QueueAccumulateController::OnGamePauseChanged);
    GetSignalBus().Subscribe(this, &QueueAccumulateController::OnGameStateChanged);
}

void QueueAccumulateController::RecalculatePath() {
    _internalPath = QueuePath::Build(PathPoints, TargetPoint, Object().GetPosition());
    for (const QueuePoint& point : _internalPath) {
        // Arriving and leaving are told apart later by comparing indexes with this point. If
        // several points are of this type, the last one counts.
        if (point.Type == EQueuePointType::Target) {
            _targetPoint = point;
        }
    }
}

void QueueAccumulateController::PlaceCustomers() {
    for (size_t k = 0; k < ChildrenControllers.size(); ++k) {
        StateController* customer = ChildrenControllers[k];
        if (customer == nullptr || _internalPath.empty()) {
            continue;
        }
        // Places are counted back from the target: with the target at index 10 the customers stand
        // at 10, 6 and 2, and from the fourth on at 0, where the maximum holds them. The result is
        // used as a subscript, so a point's `Index` must match its position in `_internalPath`.
        const int place = std::max(0, _targetPoint.Index - CustomerSpacing * static_cast<int>(k));
        customer->Object().SetPosition(_internalPath[static_cast<size_t>(place)].Position);
        customer->DetachFromPath();
    }
}

void QueueAccumulateController::Tick() {
    Start();
    StateController::Tick();
}

void QueueAccumulateController::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Before the serving object puts the line to waiting as play is about to begin, should no frame have run yet.
    if (signal.NewGameState == GameState::BoosterApplying || signal.NewGameState == GameState::PreGameplay) {
        Start();
    }
}

void QueueAccumulateController::Start() {
    // The exchange returns the old value, so the rest runs once, however many ticks and game state
    // changes call it.
    if (std::exchange(_isStarted, true)) {
        return;
    }
    TakeNextCustomer();
    // The first customer was placed on the target itself, so it is stepped on without a walk.
    if (_currentController != nullptr) {
        _currentController->NextState();
    }
    // Their own start attached them where they stand.
    for (StateController* customer : ChildrenControllers) {
        if (customer != nullptr) {
            customer->DetachFromPath();
        }
    }
    // This comes last because the reaction to the new state works with `_currentController`, which
    // must be taken by then.
    NextState();
}

void QueueAccumulateController::TakeNextCustomer() {
    // With an empty line `_currentController` keeps its old value, so callers can't tell from it
    // whether someone new came up.
    if (ChildrenControllers.empty()) {
        return;
    }
    _currentController = ChildrenControllers.front();
    ChildrenControllers.erase(ChildrenControllers.begin());
}

void QueueAccumulateController::NextState() {
    // Say the count stands at 4. This call makes it 5, and if the state entered calls `NextState`
    // again, that makes it 6 and runs `AfterChangeState`. Back here 5 no longer equals 6, so the
    // reaction is skipped and the customers are not moved twice for one step.
    const int change = ++_stateChanges;
    StateController::NextState();
    // A state that moved the queue on again as it was entered has had its own turn, which stands for this one.
    if (change == _stateChanges && !Object().IsDestroyed()) {
        AfterChangeState();
    }
}

void QueueAccumulateController::AfterChangeState() {
    FillAccumulator();
    if (GetCurrentStateIndex() == NumberMoveState) {
        if (_currentController != nullptr) {
            WalkOff(*_currentController);
        }
        // Read before the take, since after the last customer the current one stays the same and
        // would otherwise be walked up again while it is leaving.
        const bool hasNext = !ChildrenControllers.empty();
        TakeNextCustomer();
        if (hasNext && _currentController != nullptr) {
            WalkUp(*_currentController);
        }
    }
    // If this state is an accumulator as well, `FillAccumulator` has already stepped the customer
    // once, and this is its second step.
    if (GetCurrentStateIndex() == NumberInteractState && _currentController != nullptr) {
        _currentController->NextState();
    }
}

void QueueAccumulateController::FillAccumulator() {
    auto* accumulator = dynamic_cast<AccumulatorState*>(GetCurrentState());
    if (accumulator == nullptr || _currentController == nullptr) {
        return;
    }
    // The customer steps on first, because its wish is read from the state it enters, not from the
    // one it leaves.
    _currentController->NextState();
    const auto* wish = dynamic_cast<const BaseState*>(_currentController->GetCurrentState());
    // A customer without a balance clears both of the accumulator's records, so nothing of the
    // previous customer's stays in them.
    const Game::BalanceSettings* balance = wish != nullptr ? wish->GetBalanceSettings() : nullptr;
    // The customer's record in place of the accumulator's own, whatever the player's level group.
    accumulator->BalanceSettings = balance != nullptr ? std::optional(*balance) : std::nullopt;
    accumulator->BalanceSettingsGroupB = accumulator->BalanceSettings;
    accumulator->CurrentStateController = _currentController;
    // `Init` follows once the records and the customer are set, so that it finds this customer's
    // values.
    accumulator->Init();
    GetSignalBus().Fire(AdditionalUpdateSignal{});
}

void QueueAccumulateController::WalkOff(StateController& customer) {
    const std::vector<Vector3> points = LeavingPoints();
    // Leaving here, before `Block`, matters: the points are released when the walk ends, and
    // without a walk nothing would release them.
    if (points.empty()) {
        return;
    }
    // Half a second for each unit between the first and last leaving points: 6 units take 3
    // seconds. Bends between them do not lengthen the time.
    const float seconds = QueuePath::PlanarDistance(points.front(), points.back()) / 2;
    Block(_blockedPointAfterController, customer, true);
    if (auto* actor = dynamic_cast<ActorStateController*>(&customer)) {
        ActOff(*actor, points.back(), seconds);
        return;
    }
    // The multiplier scales the duration, so 2 makes the walk last twice as long. It applies to
    // the straight move alone; the path through the points keeps the plain time.
    const Engine::Tween move =
        WithoutAcceleration
            ? Tweens::Move(this, &customer.Object(), points.back(), seconds * MoveSpeedMultiplier).SetEase(Ease::Linear)
            : Tweens::Path(this, &customer.Object(), points, seconds, PathShape::Linear);
    KeepLeaving(move, customer);
}

void QueueAccumulateController::ActOff(ActorStateController& actor, Vector3 end, float seconds) {
    // The actor shows once more what it was given, then runs off as that ends.
    const Engine::TrackHandle shown = actor.PlayOnce(actor.GetCurrentAnimation());
    // The animation ends later, when the actor may be gone, so the callback holds it weakly and
    // checks before use.
    Weak<ActorStateController> walker = &actor;
    const auto runOff = [walker] {
        if (ActorStateController* running = walker.Get()) {
            running->PlayOnce(running->RunAnimationName);
            running->NextState();
        }
    };
    float pause = 0;
    if (shown != nullptr) {
        // At time scale 1 the track's duration is also its real length, so the pause below ends
        // together with the animation. A track of 1.5 seconds starts both the run and the movement
        // at 1.5; without a track both start at once.
        shown->TimeScale = 1;
        pause = shown->GetDuration();
        shown->OnComplete.Add(this, runOff);
    } else {
        runOff();
    }
    const Engine::Tween walk =
        Tweens::Move(this, &actor.Object(), end, seconds * actor.ActorSpeedMultiplier).SetEase(Ease::Linear);
    KeepLeaving(Tweens::Sequence(this).AppendInterval(pause).Append(walk), actor);
}

// Releases the blocked points and steps the customer on when the move completes. An actor is
// thereby stepped twice on its way out, once as its run starts and once here; other customers are
// stepped just here.
void QueueAccumulateController::KeepLeaving(const Engine::Tween& move, StateController& customer) {
    Weak<StateController> walker = &customer;
    Keep(move.OnComplete([this, walker] {
        if (StateController* leaving = walker.Get()) {
            Block(_blockedPointAfterController, *leaving, false);
            leaving->NextState();
        }
    }));
}

void QueueAccumulateController::WalkUp(StateController& customer) {
    const std::vector<Vector3> points = ArrivingPoints(customer);
    if (points.empty()) {
        return;
    }
    // Arriving takes a full second for each unit, twice as long as leaving over the same distance.
    const float seconds = QueuePath::PlanarDistance(points.front(), points.back());
    // The customer's step into walking comes before the tween starts. Its next step is not made at
    // the end of the walk but by `AfterChangeState`, if the queue then enters a state that calls
    // for one.
    customer.NextState();
    Block(_blockedPointBeforeController, customer, true);
    const auto* actor = dynamic_cast<const ActorStateController*>(&customer);
    Engine::Tween move;
    if (actor != nullptr) {
        move = Tweens::Move(this, &customer.Object(), points.back(), seconds * actor->ActorSpeedMultiplier);
    } else if (WithoutAcceleration) {
        move = Tweens::Move(this, &customer.Object(), points.back(), seconds * MoveSpeedMultiplier);
    } else {
        move = Tweens::Path(this, &customer.Object(), points, seconds, PathShape::Linear);
    }
    Weak<StateController> walker = &customer;
    Keep(move.OnComplete([this, walker] {
        if (StateController* arrived = walker.Get()) {
            Block(_blockedPointBeforeController, *arrived, false);
        }
        // The finished walk is what takes the queue itself out of the state that started it.
        NextState();
    }));
}

std::vector<Vector3> QueueAccumulateController::LeavingPoints() const {
    std::vector<Vector3> points;
    for (const QueuePoint& point : _internalPath) {
        // The target is left out: with it at index 5 on a path from 0 to 8, the points are 6, 7
        // and 8. The list is empty when the target is the last point.
        if (point.Index > _targetPoint.Index) {
            points.push_back(point.Position);
        }
    }
    return points;
}

std::vector<Vector3> QueueAccumulateController::ArrivingPoints(const StateController& customer) const {
    const Vector3 at = customer.Object().GetPosition();
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const QueuePoint& point : _internalPath) {
        const float distance = QueuePath::PlanarDistance(point.Position, at);
        // The strict comparison keeps the earlier of two equally near points.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = point.Index;
        }
    }
    std::vector<Vector3> points;
    for (const QueuePoint& point : _internalPath) {
        // Both ends are included: a customer nearest to point 2 with the target at 6 gets 2 to 6.
        // If the nearest point lies past the target, the list is empty and no walk starts.
        if (point.Index >= nearest && point.Index <= _targetPoint.Index) {
            points.push_back(point.Position);
        }
    }
    return points;
}

void QueueAccumulateController::Keep(const Engine::Tween& move) {
    // Moves that no longer play are dropped as a new one comes in, so the list does not grow with
    // each customer.
    std::erase_if(_sequences, [](const Engine::Tween& kept) { return !kept.IsPlaying(); });
    _sequences.push_back(move);
}

void QueueAccumulateController::Block(const std::vector<WayPoint*>& points, StateController& customer,
                                      bool block) const {
    for (WayPoint* point : points) {
        if (point != nullptr) {
            _queuePathGraph->ToggleSceneObjectAttachment(*point, customer.Object(), block);
        }
    }
}

void QueueAccumulateController::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    for (const Engine::Tween& move : _sequences) {
        move.SetPaused(signal.Flag);
    }
}

void QueueAccumulateController::OnInteractionFinished(int multiplier) {
    // Read before the base call, which may change the current state; the state looked at next is
    // the one found after it.
    const bool wasTapSwitch = dynamic_cast<const TapableSwitchState*>(GetCurrentState()) != nullptr;
    StateController::OnInteractionFinished(multiplier);
    const BaseState* now = Current().Base;
    // By place, as a big object's return takes no taps and would count as the last.
    const bool deliveryAdvances =
        now != nullptr && now->IsAdvancedOnDelivery() && GetCurrentStateIndex() < GetStatesCount() - 1;
    if (!wasTapSwitch && !deliveryAdvances) {
        NextState();
    }
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::MultifunctionalHammer});
    GetSignalBus().Fire(UpdateBonusSignal{BonusType::FireworksStrikeBonus});
}

void QueueAccumulateController::OnFireworkRocketHit() {
    if (auto* strike = Current().FireworksStrike) {
        strike->OnFireworkRocketHit();
    }
    // Without a task to cancel, the hit ends here and the queue keeps its state.
    if (!CancelTask()) {
        return;
    }
    const BaseState* base = Current().Base;
    if (base == nullptr || !base->ToLastStateAfterFireworkRocketHit()) {
        TryChangeStateAfterFireworkRocketHit();
        return;
    }
    SetState(GetStatesCount() - 1);
    // Normally `NextState` calls this. A jump through `SetState` calls it directly, so that
    // filling the accumulator and moving the customers still follow the change.
    AfterChangeState();
}

}  // namespace Game
