#pragma once

#include <optional>

#include "core/prelude.h"
#include "meta/boosters/booster_type.h"
#include "shop/i_energy_market.h"
#include "shop/i_level_time_market.h"
#include "shop/market_settings.h"

namespace Game {

class ABTestManager;
class CoinManager;
class EconomicSystem;
class EnergyManager;
class IGameAnalyticsGroup;
struct ABTestSettingsChangedSignal;
enum class EAnalyticsItemType;

/// The shop for coins: the price of extra level time, of filling the lives and of each booster and bonus pack, and
/// the purchase, which only spends the coins. Whoever buys grants what was bought.
///
///     if (_coinMarket->PurchaseBooster(BoosterType::SuperWorker)) {
///         _boosterManager->IncreaseBoosterCount(BoosterType::SuperWorker, product->Count);
///     }
///
/// The prices come from the installer's set that the experiment "PriceOfBoosters" names, else from its default set,
/// else from the coin settings of the current economy, which are read at every call.
class CoinMarket final : public Service,
                         public ILevelTimeMarket,
                         public IEnergyMarket,
                         public IInitializable,
                         public IDisposable {
public:
    // Extra level time

    int GetAdditionalLevelTimePrice(int tryNumber) override;
    bool PurchaseAdditionalLevelTime(int tryNumber) override;
    std::optional<ExtraTimeSettings> GetExtraTimeSettings() override;

    // Lives

    /// One price for the whole restore, however many lives are missing.
    int GetEnergyPrice(int currentCountEnergy, float currentTime) override;
    bool PurchaseEnergy(int currentCountEnergy, float currentTime) override;

    // Boosters and bonuses

    /// The first pack of that kind in the price set; none when it sells none.
    std::optional<CoinBoosterProduct> GetBoosterProduct(BoosterType boosterType);
    std::optional<CoinBonusProduct> GetBonusProduct(BonusType bonusType);
    bool PurchaseBooster(BoosterType boosterType);
    bool PurchaseBonus(BonusType bonusType);

    /// An installer's price set applies, not the economy's coin settings.
    bool IsOldPrice() const { return _currentSettings.has_value(); }

    void Initialize() override;
    void Dispose() override;

    /// The installer's set that applies: the one that the option of "PriceOfBoosters" names (none when no label
    /// matches), else the default set. While "Inflation" runs, the economy's prices are under test and `current`
    /// stays.
    static std::optional<MarketSettings> ChooseSettings(const std::optional<MarketSettings>& current,
                                                        bool isInflationRunning,
                                                        const std::optional<std::string>& priceOption,
                                                        const std::vector<MarketSettings>& sets,
                                                        const MarketSettings* defaultSettings);

private:
    void Construct() override;
    void ChangeSettings();
    void OnAbTestChanged(const ABTestSettingsChangedSignal& signal);

    int PricePerOneEnergy();
    const std::vector<CoinBoosterProduct>& BoosterProducts();
    const std::vector<CoinBonusProduct>& BonusProducts();
    /// Spends the price and reports the purchase; false, with nothing spent or reported, when coins are short.
    bool Purchase(int price, EAnalyticsItemType itemType, int count);

    std::optional<MarketSettings> _currentSettings;

    /// Bound only when a set is marked as the default.
    InjectOptional<MarketSettings> _defaultSettings{"DefaultSettings"};
    Inject<std::vector<MarketSettings>> _abTestsSettings{"AbTestsSettings"};
    Inject<CoinManager> _coinManager;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
    Inject<ABTestManager> _abTestManager;
    Inject<SignalBus> _signalBus;
    Inject<EconomicSystem> _economicSystem;
    Inject<EnergyManager> _energyManager;
};

}  // namespace Game
