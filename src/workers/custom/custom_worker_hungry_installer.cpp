/*
 * Adds the NeedFeed field to the hungry worker's installer and binds the custom controller and
 * view in place of others. The field travels from the template through Describe to a named
 * binding, from which the controller reads it.
 */
#include "workers/custom/custom_worker_hungry_installer.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "workers/custom/custom_worker_hungry_controller.h"
#include "workers/custom/custom_worker_hungry_view.h"

namespace Game {

void CustomWorkerHungryInstaller::Describe(Fields& fields) {
    HungryWorkerInstaller::Describe(fields);
    fields("NeedFeed", NeedFeed);
}

void CustomWorkerHungryInstaller::BindWorkerController(DiContainer& container) {
    container.Bind<CustomWorkerHungryController>()
        .As<CustomWorkerHungryController, IWorkerController, IWorkerTapProvider>();
    container.BindValue(GoHomeTimeout).WithId("GoHomeTimeout");
    container.BindValue(HideOnExit).WithId("HideOnExit");
    // The id must match the one in the controller's Inject; it also tells this bool apart from
    // HideOnExit.
    container.BindValue(NeedFeed).WithId("NeedFeed");
}

void CustomWorkerHungryInstaller::BindWorkerView(DiContainer& container) {
    // The view is looked up among the children, and the shared hungry binding does the rest.
    BindHungryView(container, Object().RequireComponentInChildren<CustomWorkerHungryView>());
}

const ComponentType<CustomWorkerHungryInstaller> customWorkerHungryInstallerType;

}  // namespace Game
