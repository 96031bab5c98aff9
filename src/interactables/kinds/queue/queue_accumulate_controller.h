#pragma once

#include "engine/tween/tween.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/queue/queue_path.h"

namespace Game {

class ActorStateController;
struct GamePauseChangedSignal;
struct GameStateChangedSignal;

/// A line of customers served one at a time at a serving point: other level objects that stand along a path, step up
/// in turn, ask for what they want, receive it by deliveries and walk off along the rest of the path while the next
/// steps up. The queue's own states drive the round: at its move state the customers change places, one of its
/// states is an accumulator that takes its cost from the current customer, and at its interact state the customer
/// reacts.
class QueueAccumulateController : public StateController, public IQueueProvider {
public:
    /// In the order in which they are served; the head of the list is the next to step up.
    std::vector<StateController*> ChildrenControllers;
    /// The line, as offsets from the queue.
    std::vector<Vector3> PathPoints{{0, 0, 0}, {1, 0, 0}};
    /// The serving point, as an offset from the queue.
    Vector3 TargetPoint;
    /// The queue's own state at which the customers change places.
    int NumberMoveState = 0;
    /// The queue's own state at which the current customer reacts.
    int NumberInteractState = 3;
    /// Customers go straight to their place rather than along the line.
    bool WithoutAcceleration = false;
    /// A factor on the time of every walk.
    float MoveSpeedMultiplier = 1;
    /// Taken while a customer walks up to the serving point, and while one walks off.
    std::vector<WayPoint*> _blockedPointBeforeController;
    std::vector<WayPoint*> _blockedPointAfterController;

    void Describe(Fields& fields) override;

    std::vector<Vector3> GetQueuePath() const override;

    void Initialize() override;
    void Tick() override;
    void NextState() override;
    void OnInteractionFinished(int multiplier) override;
    void OnFireworkRocketHit() override;

protected:
    /// What the queue does on entering its new state: fill the accumulator for the current customer, change the
    /// customers' places, let the customer react.
    virtual void AfterChangeState();
    /// The accumulator, when it is the current state, takes the customer's next state's cost.
    void FillAccumulator();
    /// The current customer leaves the list, or nobody does when it is empty.
    void TakeNextCustomer();
    /// The places of the line from after the serving point to the end.
    std::vector<Vector3> LeavingPoints() const;
    /// The places of the line from the one nearest to the customer up to the serving point.
    std::vector<Vector3> ArrivingPoints(const StateController& customer) const;
    /// Plays a walk and keeps it to pause it with the game.
    void Keep(const Engine::Tween& move);
    /// Links the customer to the way points, or frees them of it.
    void Block(const std::vector<WayPoint*>& points, StateController& customer, bool block) const;

    /// The customer at the serving point, or on its way there.
    StateController* _currentController = nullptr;

private:
    /// The first customer steps up, once: on the first frame, when every object of the level has started and the
    /// customers are ready for it, or as the level gets ready for play, whichever comes first.
    void Start();
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void RecalculatePath();
    void PlaceCustomers();
    void WalkOff(StateController& customer);
    /// An actor walks off at its own pace once it has shown what it was given.
    void ActOff(ActorStateController& actor, Vector3 end, float seconds);
    /// Keeps a walk off, which frees the leaving places of that customer and moves it on at its end.
    void KeepLeaving(const Engine::Tween& move, StateController& customer);
    void WalkUp(StateController& customer);
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    Inject<IPathGraph> _queuePathGraph;
    std::vector<QueuePoint> _internalPath;
    std::vector<Engine::Tween> _sequences;
    QueuePoint _targetPoint;
    bool _isStarted = false;
    /// Counts the changes of state, to know one made inside another, which then speaks for both.
    int _stateChanges = 0;
};

}  // namespace Game
