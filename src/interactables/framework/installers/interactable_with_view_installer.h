#pragma once

#include "interactables/framework/interactable_installer.h"

namespace Game {

class WorkerView;

/// Composes an object that shows itself through a worker's figure, as a creature does: besides the standard
/// bindings, the first `WorkerView` under the object, and for that view alone its figures and the enabled renderers of
/// each way it can face.
class InteractableWithViewInstaller : public InteractableInstaller {
public:
    void InstallBindings(DiContainer& container) override;

protected:
    void BindView(DiContainer& container, WorkerView& view);
};

/// Composes an enemy that walks the map as a worker does: its worker's figure as above, and the object's own walk
/// along the way points for its states.
class EnemyMovingInstaller : public InteractableWithViewInstaller {
public:
    void InstallBindings(DiContainer& container) override;
};

}  // namespace Game
