#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "meta/lives/energy_storage_manager.h"

namespace Game {

/// The store of spare lives, and how many packs a new player has.
class EnergyStorageManagerInstaller final : public Installer {
public:
    int StartCount = 5;

    void Describe(Fields& fields) override { fields("StartCount", StartCount); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<PushEnergyToStorageSignal>();
        container.DeclareSignal<EnergyStorageUpdatedSignal>();
        container.BindValue(StartCount).WithId("StartCount").For<EnergyStorageManager>();
        container.Bind<EnergyStorageManager>();
    }
};

const ComponentType<EnergyStorageManagerInstaller> energyStorageManagerInstallerType;

}  // namespace Game
