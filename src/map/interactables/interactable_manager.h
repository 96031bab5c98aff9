#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/interactables/i_interactable_manager.h"

namespace Game {

struct InteractableCreatedSignal;
struct InteractableDestroyedSignal;

/// The level's list of live level objects, kept from the objects' own creation and destruction signals. The first
/// droppable object of the level is announced once, for the workers that can be dragged onto one.
class InteractableManager final : public Service,
                                  public IInteractableManager,
                                  public IInitializable,
                                  public IDisposable {
public:
    const std::vector<IInteractableTarget*>& GetInteractableTargets() const override { return _interactableTargets; }
    bool IsDroppableTargets() const override { return _isDroppableTargets; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnInteractableCreated(const InteractableCreatedSignal& signal);
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);

    Inject<SignalBus> _signalBus;
    std::vector<IInteractableTarget*> _interactableTargets;
    bool _isDroppableTargets = false;
};

}  // namespace Game
