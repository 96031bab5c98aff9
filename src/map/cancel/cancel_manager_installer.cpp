/*
 * Binds what the level needs to record and take back orders: the signal, the manager, the record
 * factory and one factory for each kind of record. `CancelCommandFactory` makes the records
 * through these factories, and the signal carries them to `CancelManager`.
 */
#include "engine/container/installer.h"
#include "map/cancel/additional_worker_cancel_command.h"
#include "map/cancel/cancel_command_factory.h"
#include "map/cancel/cancel_manager.h"
#include "map/cancel/cancel_signals.h"
#include "map/cancel/hold_cancel_command.h"
#include "map/cancel/many_worker_cancel_command.h"
#include "map/cancel/uncancel_command.h"

namespace Game {

/// The level's cancel stack and the factory of its records.
class CancelManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<CancelCommandCreatedSignal>();
        // Also bound under the interface, so that code which only asks about availability need not
        // know the manager.
        container.Bind<CancelManager>().As<ICancelAvailability>();
        container.Bind<CancelCommandFactory>();
        // The argument lists here must match the `Factory` types that `CancelCommandFactory`
        // injects.
        container.BindFactory<TaskCancelCommand, IWorker*, TaskPtr>();
        container.BindFactory<MoveCancelCommand, IWorker*>();
        container.BindFactory<HoldCancelCommand, IWorker*, TaskPtr>();
        container.BindFactory<ManyWorkerCancelCommand, IWorker*>();
        container.BindFactory<AdditionalWorkerCancelCommand, IWorker*>();
        container.BindFactory<UncancelCommand, IWorker*>();
    }
};

const ComponentType<CancelManagerInstaller> cancelManagerInstallerType;

}  // namespace Game
