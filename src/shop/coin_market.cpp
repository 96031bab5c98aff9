/*
 * Sells level time, lives, boosters and bonuses for coins, at prices from one optional price set.
 * `ChangeSettings` fills that set at construction and again on every experiment signal; while it
 * is empty, the price readers turn to the current economy. Each purchase method looks up its price
 * and passes it to `Purchase`, which checks the balance, reports and spends. Callers get only a
 * bool back and must grant the goods themselves after true.
 */
#include "shop/coin_market.h"

#include <algorithm>

#include "analytics/analytics_enums.h"
#include "analytics/analytics_helper.h"
#include "analytics/game_analytics.h"
#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_signals.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"

namespace Game {

namespace {

constexpr std::string_view InflationTest = "Inflation";
constexpr std::string_view PriceOfBoostersTest = "PriceOfBoosters";

// Returns a copy of the first match, so the result stays usable after the price set it came from
// is replaced. Two packs of one kind mean that the later one is never sold.
template <class Product, class Kind>
std::optional<Product> FindProduct(const std::vector<Product>& products, Kind Product::* kindField, Kind kind) {
    const auto found = std::ranges::find(products, kind, kindField);
    if (found == products.end()) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace

void CoinMarket::Construct() {
    ChangeSettings();
}

void CoinMarket::Initialize() {
    _signalBus->Subscribe(this, &CoinMarket::OnAbTestChanged);
}

void CoinMarket::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void CoinMarket::OnAbTestChanged(const ABTestSettingsChangedSignal& /*signal*/) {
    ChangeSettings();
}

// The option stays empty unless the price experiment runs, which is what lets `ChooseSettings`
// tell "no experiment" from "a label without a set". The current set goes in as an argument
// because the result may have to be that same set.
void CoinMarket::ChangeSettings() {
    std::optional<std::string> priceOption;
    if (const auto test = _abTestManager->GetRunningMultipleTest(PriceOfBoostersTest)) {
        priceOption = test->GetOptionValue();
    }
    _currentSettings = ChooseSettings(_currentSettings, _abTestManager->IsMultipleTestRunning(InflationTest),
                                      priceOption, *_abTestsSettings, _defaultSettings.Get());
}

std::optional<MarketSettings> CoinMarket::ChooseSettings(const std::optional<MarketSettings>& current,
                                                         bool isInflationRunning,
                                                         const std::optional<std::string>& priceOption,
                                                         const std::vector<MarketSettings>& sets,
                                                         const MarketSettings* defaultSettings) {
    // Tested before the price option, so "Inflation" wins when both experiments run. If it already
    // runs at the first choice, `current` is still empty and the economy's prices apply.
    if (isInflationRunning) {
        return current;
    }
    if (priceOption) {
        const auto found = std::ranges::find(sets, *priceOption, &MarketSettings::Label);
        // An unmatched label does not fall through to the default set: with sets "A" and "B" and
        // option "C" the result is empty, and the economy's prices apply.
        return found != sets.end() ? std::optional(*found) : std::nullopt;
    }
    return defaultSettings ? std::optional(*defaultSettings) : std::nullopt;
}

int CoinMarket::PricePerOneEnergy() {
    return _currentSettings ? _currentSettings->PricePerOneEnergy
                            : _economicSystem->CurrentEconomy().CoinSettings.PricePerOneEnergy;
}

// The reference points into the applied set or the economy preset. `ChangeSettings` can overwrite
// the former, so use it at once rather than keep it.
const std::vector<CoinBoosterProduct>& CoinMarket::BoosterProducts() {
    return _currentSettings ? _currentSettings->CoinBoosterProducts
                            : _economicSystem->CurrentEconomy().CoinSettings.CoinBoosterProducts;
}

const std::vector<CoinBonusProduct>& CoinMarket::BonusProducts() {
    return _currentSettings ? _currentSettings->CointBonusProducts
                            : _economicSystem->CurrentEconomy().CoinSettings.CoinBonusProducts;
}

// The source is chosen as a whole: when a price set applies, its extra time settings are returned
// as they are, without filling gaps from the economy.
std::optional<ExtraTimeSettings> CoinMarket::GetExtraTimeSettings() {
    return _currentSettings ? _currentSettings->ExtraTimeSettings
                            : _economicSystem->CurrentEconomy().CoinSettings.ExtraTimeSettings;
}

// Zero means that no extra time is sold, not that it is free: `PurchaseAdditionalLevelTime`
// returns false in that case.
int CoinMarket::GetAdditionalLevelTimePrice(int /*tryNumber*/) {
    const std::optional<ExtraTimeSettings> settings = GetExtraTimeSettings();
    return settings ? settings->Price : 0;
}

bool CoinMarket::PurchaseAdditionalLevelTime(int /*tryNumber*/) {
    const std::optional<ExtraTimeSettings> settings = GetExtraTimeSettings();
    if (!settings) {
        Log::TraceError(GameLogTag::PremiumMarket, "CoinMarket: The price set sells no extra time");
        return false;
    }
    return Purchase(settings->Price, EAnalyticsItemType::BoostExtraTime, 1);
}

int CoinMarket::GetEnergyPrice(int /*currentCountEnergy*/, float /*currentTime*/) {
    return PricePerOneEnergy();
}

// The number of missing lives goes into the report only and does not multiply the price.
bool CoinMarket::PurchaseEnergy(int currentCountEnergy, float currentTime) {
    return Purchase(GetEnergyPrice(currentCountEnergy, currentTime), EAnalyticsItemType::LifeRestore,
                    _energyManager->NotEnoughEnergy());
}

std::optional<CoinBoosterProduct> CoinMarket::GetBoosterProduct(BoosterType boosterType) {
    return FindProduct(BoosterProducts(), &CoinBoosterProduct::BoosterType, boosterType);
}

std::optional<CoinBonusProduct> CoinMarket::GetBonusProduct(BonusType bonusType) {
    return FindProduct(BonusProducts(), &CoinBonusProduct::BonusType, bonusType);
}

// Without a pack the `&&` stops before `Purchase`, so nothing is spent. The price covers the whole
// pack: a count of 3 at price 100 takes 100 coins, not 300.
bool CoinMarket::PurchaseBooster(BoosterType boosterType) {
    const std::optional<CoinBoosterProduct> product = GetBoosterProduct(boosterType);
    return product && Purchase(product->Price, AnalyticsHelper::ConvertType(boosterType), product->Count);
}

bool CoinMarket::PurchaseBonus(BonusType bonusType) {
    const std::optional<CoinBonusProduct> product = GetBonusProduct(bonusType);
    return product && Purchase(product->Price, AnalyticsHelper::ConvertType(bonusType), product->Count);
}

bool CoinMarket::Purchase(int price, EAnalyticsItemType itemType, int count) {
    if (!_coinManager->HasCount(price)) {
        return false;
    }
    // Reported only once the balance check has passed, and before the coins are taken, so the
    // balance is still the old one during this call.
    _gameAnalyticsGroup->ItemPurchase(itemType, count, static_cast<float>(price));
    _coinManager->Decrease(price);
    return true;
}

}  // namespace Game
