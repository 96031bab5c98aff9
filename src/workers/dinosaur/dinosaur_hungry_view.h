#pragma once

#include <vector>

#include "workers/ai/hungry_provider.h"
#include "workers/view/worker_view.h"

namespace Game {

class IInteractableManager;
class IInteractableTarget;
class WorkerFacade;
struct InteractableDestroyedSignal;

/// The look of a hungry dinosaur, and its hunger: it hides while it is hungry and shows once fed. It keeps the level
/// objects that needed its kind when it first showed, and when the last of them has gone it need not get hungry any
/// more. Its art faces the other way from a standard worker's.
class DinosaurHungryView : public WorkerView, public IHungryProvider {
public:
    void Initialize() override;
    void OnStart() override;
    void OnDestroy() override;

    // IHungryProvider
    bool IsHungry() const override { return _isHungry; }
    void Feed() override;
    /// Hides it; while objects of its kind are left, the hammer bonus looks again where it can be used.
    void Hungry() override;
    bool IsAllFeed() const override { return _interactableTargets.empty(); }

    void Describe(Fields& fields) override;

protected:
    void SetHorizontalScale(float sign) override;
    /// Whether it shows once it has found its objects.
    virtual bool IsShownAtStart() const { return false; }

    bool _isHungry = false;

private:
    void CollectTargets();
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);

    std::vector<IInteractableTarget*> _interactableTargets;
    Inject<IInteractableManager> _interactableManager;
    Inject<SignalBus> _workerBus;
    InjectOptional<WorkerFacade> _facade;
};

}  // namespace Game
