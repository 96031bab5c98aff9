#pragma once

#include <vector>

#include "core/prelude.h"

namespace Game {

class IInteractableManager;
class IInteractableTarget;
struct TaskCreationFailedNotEnoughResourcesSignal;

/// When a tap lacks resources, nudges the object that could supply one of them: of the available objects that give a
/// missing kind, the one whose own work costs the fewest kinds.
class TaskNotEnoughResourcesHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnNotEnoughResources(const TaskCreationFailedNotEnoughResourcesSignal& signal);
    /// The candidate whose consumed list is shortest. An object that consumes nothing ties with every other, so this
    /// is no order to sort by; only the first place matters, and the scan keeps the earliest among ties.
    IInteractableTarget* PickSupplier() const;

    Inject<IInteractableManager> _interactableManager;
    Inject<SignalBus> _signalBus;
    /// Reused for every signal.
    std::vector<IInteractableTarget*> _tmp;
};

}  // namespace Game
