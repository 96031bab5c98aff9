#include "interactables/framework/installers/interactable_with_view_installer.h"

#include "engine/animation/figure_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "workers/view/worker_view.h"

namespace Game {
namespace {

/// The renderers of one facing, by the id under which the view takes them and the name of that facing's figure.
struct FacingGroup {
    std::string_view Id;
    std::string_view Figure;
};

constexpr FacingGroup FacingGroups[] = {
    {"TopRightRenderers", "up_right"},
    {"BottomRightRenderers", "down_right"},
    {"BottomRenderers", "down"},
};

}  // namespace

// TODO: add `EnemyMovingInstaller`, which takes the view once and binds the walking enemy's movement, with the enemies.

const ComponentType<InteractableWithViewInstaller> interactableWithViewInstallerType;

void InteractableWithViewInstaller::InstallBindings(DiContainer& container) {
    InteractableInstaller::InstallBindings(container);
    BindView(container, Object().RequireComponentInChildren<WorkerView>());
}

void InteractableWithViewInstaller::BindView(DiContainer& container, WorkerView& view) {
    container.BindComponent(view).As<IWorkerView, IAIViewController>();
    for (FigureRenderer* figure : view.Object().GetComponentsInChildren<FigureRenderer>(Inactive::Include)) {
        container.BindInstance(*figure).For<WorkerView>();
    }
    for (const FacingGroup& group : FacingGroups) {
        SceneObject* facing = view.Object().Find(group.Figure);
        if (facing == nullptr) {
            continue;
        }
        for (Renderer* renderer : facing->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            if (renderer->IsEnabled()) {
                container.BindInstance(*renderer).WithId(std::string(group.Id)).For<WorkerView>();
            }
        }
    }
}

}  // namespace Game
