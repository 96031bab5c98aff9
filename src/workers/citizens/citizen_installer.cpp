/*
 * Binds the parts that make a worker a citizen, on top of what the base installer binds. The ids
 * given to the values here must match those the controllers inject, such as "NameSkin" and
 * "ComicsRenderer". Once the bindings are made, the citizen is detached from a parent that has a
 * state controller.
 */
#include "workers/citizens/citizen_installer.h"

#include <cmath>

#include "engine/animation/figure_renderer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "workers/citizens/citizen_comics_animation_controller.h"
#include "workers/citizens/citizen_controller.h"
#include "workers/citizens/citizen_playing_handler.h"
#include "workers/view/worker_view.h"

namespace Game {

const ComponentType<CitizenInstaller> citizenInstallerType;

void CitizenInstaller::Describe(Fields& fields) {
    // The base fields are described as well, so a citizen keeps the settings of every worker.
    WorkerInstaller::Describe(fields);
    fields("ComicsCount", ComicsCount);
    fields("NameSkin", NameSkin);
}

void CitizenInstaller::InstallBindings(DiContainer& container) {
    WorkerInstaller::InstallBindings(container);
    LeaveParentObject();
}

void CitizenInstaller::LeaveParentObject() const {
    SceneObject* parent = Object().GetParent();
    // Only a parent with a state controller is left; beneath a plain grouping object the citizen
    // stays where it is.
    if (parent == nullptr || parent->GetComponent<StateController>() == nullptr) {
        return;
    }
    Object().SetParent(nullptr);
    const Vector3 scale = Object().GetLocalScale();
    // Drops a mirroring left in the scale: an X of -1 becomes 1, while Y and Z stay as they are.
    Object().SetLocalScale({std::abs(scale.X), scale.Y, scale.Z});
}

void CitizenInstaller::BindWorkerController(DiContainer& container) {
    std::vector<Engine::FigurePlayer*> animations;
    // Inactive figures are gathered too, so one that is shown later still freezes with the pause.
    for (Engine::FigureRenderer* figure : Object().GetComponentsInChildren<Engine::FigureRenderer>(Inactive::Include)) {
        animations.push_back(figure);
    }
    container.BindValue(std::move(animations));
    // Bound under its own type as well as the interfaces, because CitizenPlayingHandler injects
    // CitizenController itself.
    container.Bind<CitizenController>().As<CitizenController, IWorkerController, IWorkerTapProvider>();
    BindControllerSettings(container);
}

void CitizenInstaller::BindControllerSettings(DiContainer& container) const {
    container.BindValue(GoHomeTimeout).WithId("GoHomeTimeout");
    container.BindValue(NameSkin).WithId("NameSkin");
    // The standard controller asks for it, though a citizen never walks out at a level's end.
    container.BindValue(HideOnExit).WithId("HideOnExit");
}

void CitizenInstaller::BindComicsController(DiContainer& container, WorkerView& view) {
    SceneObject* comics = view.Object().Find("ComicsView");
    auto* renderer = comics ? comics->GetComponentInChildren<Engine::FigureRenderer>(Inactive::Include) : nullptr;
    // The renderer is required: without a "ComicsView" object holding one, no comics controller is
    // bound here.
    if (renderer) {
        container.BindInstance(*renderer).WithId("ComicsRenderer");
        container.BindValue(ComicsCount).WithId(std::string(CitizenComicsAnimationController::CountId));
        container.Bind<CitizenComicsAnimationController>().As<IComicsController>();
    }
}

void CitizenInstaller::BindHandlers(DiContainer& container) {
    // The base handlers are left out on purpose of the override: it does not call the base method.
    container.Bind<CitizenPlayingHandler>();
}

}  // namespace Game
