#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "shop/premium_market_signals.h"

namespace Game {

/// The economy presets.
class EconomicSystemInstaller final : public Installer {
public:
    Asset<Economics> Economics;

    void Describe(Fields& fields) override { fields("Economics", Economics); }

    void InstallBindings(DiContainer& container) override {
        container.BindValue(Economics).For<EconomicSystem>();
        container.Bind<EconomicSystem>();
        // Store purchases, which every window that shows the coin balance follows.
        container.DeclareSignal<PremiumMarketIAPPurchaseSignal>();
    }
};

const ComponentType<EconomicSystemInstaller> economicSystemInstallerType;

}  // namespace Game
