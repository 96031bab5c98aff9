/*
 * Adds a worker's figure to the standard bindings of a level object. Both installers run the base
 * bindings first, then pass the required WorkerView to the shared BindView, which binds the view
 * and, for it alone, the parts it draws with.
 */
#include "interactables/framework/installers/interactable_with_view_installer.h"

#include "engine/animation/figure_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/movement_provider.h"
#include "workers/view/worker_view.h"
#include "workers/worker_installer.h"

namespace Game {

const ComponentType<InteractableWithViewInstaller> interactableWithViewInstallerType;
const ComponentType<EnemyMovingInstaller> enemyMovingInstallerType;

void InteractableWithViewInstaller::InstallBindings(DiContainer& container) {
    InteractableInstaller::InstallBindings(container);
    BindView(container, Object().RequireComponentInChildren<WorkerView>());
}

void InteractableWithViewInstaller::BindView(DiContainer& container, WorkerView& view) {
    container.BindComponent(view).As<IWorkerView, IAIViewController>();
    for (FigureRenderer* figure : view.Object().GetComponentsInChildren<FigureRenderer>(Inactive::Include)) {
        container.BindInstance(*figure).For<WorkerView>();
    }
    for (const WorkerFacing& facing : WorkerFacings) {
        // All these renderers are bound as one type for one view, so the facing's id is what tells
        // the sets apart.
        for (Renderer* renderer : EnabledFacingRenderers(view, facing.Figure)) {
            container.BindInstance(*renderer).WithId(std::string(facing.Id)).For<WorkerView>();
        }
    }
}

// Calls the grandparent's step and repeats the view binding, so a change to
// InteractableWithViewInstaller::InstallBindings does not reach enemies.
void EnemyMovingInstaller::InstallBindings(DiContainer& container) {
    InteractableInstaller::InstallBindings(container);
    BindView(container, Object().RequireComponentInChildren<WorkerView>());
    // Optional: an enemy without this component is still composed.
    if (auto* movement = Object().GetComponent<IMovementProvider>()) {
        container.BindInstance(*movement);
    }
}

}  // namespace Game
