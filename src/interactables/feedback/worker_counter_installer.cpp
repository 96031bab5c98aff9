#include "engine/animation/figure_player.h"
#include "engine/container/installer.h"
#include "engine/scene/scene_object.h"
#include "interactables/feedback/worker_counter.h"
#include "interactables/feedback/worker_signals.h"

namespace Game {

/// The figures that count the workers inside a home.
class WorkerCounterInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // A home may count its workers without showing their icons, whose installer declares these otherwise.
        if (!container.GetSignalBus().IsDeclared<Interactables::WorkerEnterSignal>()) {
            container.DeclareSignal<Interactables::WorkerExitSignal, Interactables::WorkerEnterSignal>();
        }
        for (FigurePlayer* figure : Object().GetComponentsInChildren<FigurePlayer>(Inactive::Include)) {
            container.BindInstance(*figure).WithId("WorkerCounterFigures").For<WorkerCounter>();
        }
        container.BindComponent(Object().RequireComponentInChildren<WorkerCounter>());
    }
};

const ComponentType<WorkerCounterInstaller> workerCounterInstallerType;

}  // namespace Game
