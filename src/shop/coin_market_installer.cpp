#include <algorithm>

#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "shop/coin_market.h"

namespace Game {

/// The coin market with its price sets. The set marked as the default applies while no experiment picks one.
class CoinMarketInstaller final : public Installer {
public:
    std::vector<MarketSettings> Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        if (const auto found = std::ranges::find_if(Settings, &MarketSettings::IsDefault); found != Settings.end()) {
            container.BindValue(*found).WithId("DefaultSettings").For<CoinMarket>();
        }
        container.BindValue(Settings).WithId("AbTestsSettings").For<CoinMarket>();
        container.Bind<CoinMarket>().As<ILevelTimeMarket>().As<IEnergyMarket>();
    }
};

const ComponentType<CoinMarketInstaller> coinMarketInstallerType;

}  // namespace Game
