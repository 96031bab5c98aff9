/*
 * Binds the stones and the storage controller for one `StorageCounter`, then the counter itself.
 */
#include "engine/container/installer.h"
#include "interactables/feedback/counters/counter_bindings.h"
#include "interactables/feedback/counters/storage_counter.h"
#include "interactables/kinds/trade/storage_state_controller.h"

namespace Game {

/// The stones that count a storage's portions.
class StorageCounterInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // The order in which the stones are bound carries meaning, since the counter treats a
        // stone's position in the list as the count it depicts.
        CounterBindings::BindStones<StorageCounter>(container, Object());
        // Without a `StorageStateController` above, this throws and the counter is not bound.
        container.BindInstance(CounterBindings::RequireParent<StorageStateController>(Object())).For<StorageCounter>();
        container.BindComponent(Object().RequireComponentInChildren<StorageCounter>());
    }
};

const ComponentType<StorageCounterInstaller> storageCounterInstallerType;

}  // namespace Game
