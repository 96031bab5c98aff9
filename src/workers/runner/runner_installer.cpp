/*
 * Adds a runner's own bindings to those of the base installer and moves the runner out of the
 * object it was placed in. The values read from the data are bound under string ids, and
 * `RunnerController` injects its target and custom state by those ids.
 */
#include "workers/runner/runner_installer.h"

#include <cmath>

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "workers/runner/runner_controller.h"
#include "workers/runner/runner_playing_handler.h"
#include "workers/runner/runner_simple_animation_controller.h"

namespace Game {

void RunnerInstaller::Describe(Fields& fields) {
    WorkerInstaller::Describe(fields);
    fields("TargetController", TargetController);
    fields("IsSimpleAnimation", IsSimpleAnimation);
    fields("IsCustomState", IsCustomState);
    fields("CustomState", CustomState);
}

void RunnerInstaller::InstallBindings(DiContainer& container) {
    WorkerInstaller::InstallBindings(container);
    DetachFromOwner();
}

void RunnerInstaller::DetachFromOwner() {
    SceneObject* parent = Object().GetParent();
    // Only a runner placed under an object with a state controller is moved; elsewhere it keeps
    // its parent.
    if (parent == nullptr || parent->GetComponentInParent<StateController>() == nullptr) {
        return;
    }
    Object().SetParent(Scenes::GetActive().LoadedRoot);
    const Vector3 scale = Object().GetLocalScale();
    // Drops a mirroring on X and leaves Y and Z as they are: a scale of (-2, 1, 1) becomes (2, 1,
    // 1).
    Object().SetLocalScale({std::abs(scale.X), scale.Y, scale.Z});
}

void RunnerInstaller::BindWorkerController(DiContainer& container) {
    container.Bind<RunnerController>().As<WorkerController, IWorkerController, IWorkerTapProvider>();
    container.BindValue(GoHomeTimeout).WithId("GoHomeTimeout");
    container.BindValue(HideOnExit).WithId("HideOnExit");
    // This id and the two below must match the strings in `RunnerController`'s `Inject` fields, so
    // change both sides together.
    container.BindValue(TargetController).WithId("TargetController");
    container.BindValue(IsCustomState).WithId("IsCustomState");
    container.BindValue(CustomState).WithId("CustomState");
}

void RunnerInstaller::BindHandlers(DiContainer& container) {
    // The base method is not called, so this handler takes the place of whatever the base would
    // bind here.
    container.Bind<RunnerPlayingHandler>();
}

void RunnerInstaller::BindAnimationController(DiContainer& container) {
    if (IsSimpleAnimation) {
        container.Bind<RunnerSimpleAnimationController>().As<IAIAnimationController>();
        // Leaves before the base call, so the standard animation binding is not added beside the
        // simple one.
        return;
    }
    WorkerInstaller::BindAnimationController(container);
}

const ComponentType<RunnerInstaller> runnerInstallerType;

}  // namespace Game
