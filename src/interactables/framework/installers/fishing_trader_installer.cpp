#include "engine/container/di_container.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/interactable_installer.h"
#include "interactables/kinds/trade/trader_hammer_handler.h"

namespace Game {

/// Composes a trader, with the handler that counts hammer strikes on its customers as trades. Nothing asks for that
/// handler, but it follows the hammer from the start.
class FishingTraderInstaller final : public InteractableInstaller {
public:
    void InstallBindings(DiContainer& container) override {
        InteractableInstaller::InstallBindings(container);
        container.Bind<TraderHammerHandler>();
    }
};

const ComponentType<FishingTraderInstaller> fishingTraderInstallerType;

}  // namespace Game
