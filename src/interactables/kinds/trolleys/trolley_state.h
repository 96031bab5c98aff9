#pragma once

#include "interactables/kinds/staircases/staircase_state.h"

namespace Game {

class TrolleyWorkerAnimationHandler;

/// The seats of a trolley and the clips of climbing into and out of them.
struct TrolleyAnimation {
    /// Seat i belongs to the worker with index i.
    std::vector<TrolleyWorkerAnimationHandler*> AnimationHandlers;
    std::string EnterAnimation;
    std::string ExitAnimation;

    void Describe(Fields& fields);
};

/// A staircase whose workers ride a trolley to the other end: each climbs into its own seat, one after another, and
/// out of its seat at the trolley on the other sub-level, the last one in first out. The trolley at the other end
/// takes no tap while a trip to it is under way.
class TrolleyState final : public StaircaseState {
public:
    void Describe(Fields& fields) override;
    /// Shows a seat for each worker that the balance asks for.
    void Enter() override;
    void ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task, IAIFacade& worker,
                                 bool isPrimaryMode) override;

    const TrolleyAnimation& GetTrolleyAnimation() const { return _trolleyAnimations; }
    /// The seat of the worker of that index; null when the trolley has no seat for it.
    TrolleyWorkerAnimationHandler* GetSeat(int index) const;

private:
    /// The trolley at the other end, while its current state is one.
    TrolleyState* CounterpartTrolley() const;
    /// A trip's riders are counted aboard from zero; a pipeline built for another trip starts the count again.
    void BeginBoarding(const std::shared_ptr<Task>& task);
    bool IsCrewAboard(const std::shared_ptr<Task>& task) const;
    void PushClimb(TrolleyWorkerAnimationHandler& seat, const std::string& clip, float delay, IAIFacade& worker);

    TrolleyAnimation _trolleyAnimations;
    std::weak_ptr<Task> _boardingTrip;
    int _ridersAboard = 0;
};

}  // namespace Game
