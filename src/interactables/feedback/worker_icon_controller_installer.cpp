#include "engine/container/installer.h"
#include "engine/scene/scene_object.h"
#include "interactables/feedback/worker_icon.h"
#include "interactables/feedback/worker_icon_controller.h"
#include "interactables/feedback/worker_icon_feed.h"
#include "interactables/feedback/worker_signals.h"
#include "interactables/framework/homes/worker_created_signal.h"

namespace Game {

/// The row of worker icons over a home, and the home's signals about its workers.
class WorkerIconControllerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<Interactables::WorkerCreatedSignal>();
        // The home's worker counter declares these as well when it comes first.
        if (!container.GetSignalBus().IsDeclared<Interactables::WorkerEnterSignal>()) {
            container.DeclareSignal<Interactables::WorkerExitSignal, Interactables::WorkerEnterSignal>();
        }
        for (WorkerIcon* icon : Object().GetComponentsInChildren<WorkerIcon>(Inactive::Include)) {
            container.BindInstance(*icon).WithId("WorkerIcons").For<WorkerIconController>();
        }
        container.BindComponent(Object().RequireComponentInChildren<WorkerIconController>());
        container.Bind<WorkerIconFeed>();
    }
};

const ComponentType<WorkerIconControllerInstaller> workerIconControllerInstallerType;

}  // namespace Game
