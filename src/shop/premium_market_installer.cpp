#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "shop/premium_market.h"
#include "shop/store/backend_store.h"
#include "shop/store/in_app_manager.h"

namespace Game {

/// The real-money shop: the store front on its own object "InAppManager", which outlives every scene, the store of
/// the game's own server behind it, and the market that sells through it.
class PremiumMarketInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<PremiumMarketInitializedSignal, PremiumMarketUpdatedSignal,
                                PremiumMarketIAPPurchaseSignal>();
        container.Bind<BackendStore>().As<Services::IStoreService>().As<Services::IReceiptVerifier>();
        container.BindNewObject<InAppManager>(std::string(InAppManager::ObjectName));
        container.Bind<PremiumMarket>();
    }
};

const ComponentType<PremiumMarketInstaller> premiumMarketInstallerType;

}  // namespace Game
