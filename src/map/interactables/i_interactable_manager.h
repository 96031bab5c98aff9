#pragma once

#include <vector>

namespace Game {

class IInteractableTarget;

/// The level's registry of level objects, in the order they announced themselves with `InteractableCreatedSignal`;
/// `InteractableDestroyedSignal` takes them out.
class IInteractableManager {
public:
    virtual ~IInteractableManager() = default;

    virtual const std::vector<IInteractableTarget*>& GetInteractableTargets() const = 0;
    /// A droppable object has been registered in this level.
    virtual bool IsDroppableTargets() const = 0;
};

}  // namespace Game
