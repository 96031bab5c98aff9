/*
 * Turns the live-ops chest document into settings, counts rewarded ads towards the chest and draws
 * its content. The signal handler fills `_settings`; until it has done so, the chest is
 * unavailable, ads are not counted and a draw comes back empty. The subscriptions made in
 * `Initialize` last until `Dispose`.
 */
#include "meta/chests/booster_chest_manager.h"

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_enums.h"
#include "config/liveops/live_ops_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "meta/chests/chest_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/liveops/live_ops_client.h"

namespace Game {

namespace {

constexpr float PercentScale = 100;

}  // namespace

void BoosterChestManager::Initialize() {
    _signalBus->Subscribe(this, &BoosterChestManager::OnBalancyInitialized);
    _signalBus->Subscribe(this, &BoosterChestManager::OnAd);
}

void BoosterChestManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

// `None`, like a value outside the enumerators, falls through to an empty result, which makes
// `GenerateBoosterSettings` drop the entry.
std::optional<ChestSetItemType> BoosterChestManager::ToChestItemType(LiveOpsBoosterType booster) {
    switch (booster) {
        case LiveOpsBoosterType::FireworksStrike:
            return ChestSetItemType::FireworksStrikeBooster;
        case LiveOpsBoosterType::QuickResources:
            return ChestSetItemType::QuickResourcesBooster;
        case LiveOpsBoosterType::ProductionVan:
            return ChestSetItemType::ProductionVanBooster;
        case LiveOpsBoosterType::SuperWorker:
            return ChestSetItemType::SuperWorkerBonus;
        case LiveOpsBoosterType::Acceleration:
            return ChestSetItemType::AccelerationBonus;
        case LiveOpsBoosterType::FireworksStrikeInfinity:
            return ChestSetItemType::FireworksStrikeBoosterInfinity;
        case LiveOpsBoosterType::QuickResourcesInfinity:
            return ChestSetItemType::QuickResourcesBoosterInfinity;
        case LiveOpsBoosterType::ProductionVanInfinity:
            return ChestSetItemType::ProductionVanBoosterInfinity;
        case LiveOpsBoosterType::None:
            break;
    }
    return std::nullopt;
}

std::vector<BoosterChest::BoosterSettings> BoosterChestManager::GenerateBoosterSettings(
    const std::vector<BoosterChestContent>& contents) {
    std::vector<BoosterChest::BoosterSettings> boosters;
    for (const BoosterChestContent& content : contents) {
        const std::optional<ChestSetItemType> type = ToChestItemType(content.Booster);
        // A count below 1 or a chance of 0 drops the entry here, so it can't be picked by the even
        // draw that `GetBoosterChest` falls back on either.
        if (content.Count >= 1 && content.Chance > 0 && type) {
            boosters.emplace_back(*type, content.Count, content.Chance);
        }
    }
    return boosters;
}

void BoosterChestManager::OnBalancyInitialized(const BalancyInitializedSignal& signal) {
    const Json& configurations = _liveOpsClient->GetDocuments("BoosterChests");
    // On each early return `_settings` keeps what it held before, and no signal is fired.
    if (!signal.Response.Success || configurations.Size() == 0) {
        return;
    }
    // Only the first document counts; further ones are ignored.
    const auto first = FromJson<BoosterChestConfig>(configurations[0], Strictness::Lenient);
    std::vector<BoosterChest::BoosterSettings> boosters = GenerateBoosterSettings(first.Contents);
    if (boosters.empty()) {
        return;
    }
    _settings.emplace(first.MinAppearanceLevel, first.AdViewsRequired, std::move(boosters));
    _signalBus->Fire(BoosterChestInitializedSignal{});
}

bool BoosterChestManager::IsBoosterChestAvailable() const {
    // The stored level is raised by one before comparing: with a minimum of 10, the chest appears
    // once `GetCurrentLevel` gives 9.
    return _settings && !_settings->Boosters.empty() &&
           _saveManager->GetActiveStorage().GetCurrentLevel() + 1 >= _settings->MinAppearanceLevel;
}

void BoosterChestManager::OnAd(const AdSignal& signal) {
    // The ad system fires this type once for each rewarded ad that was really shown.
    if (signal.AdType != EAdType::RewardedVideo || !IsBoosterChestAvailable()) {
        return;
    }
    _saveManager->GetActiveStorage().IncreaseBoosterChestScore();
    _saveManager->Save(false);
}

std::vector<ChestSetItem> BoosterChestManager::GetBoosterChest() const {
    if (!_settings || _settings->Boosters.empty()) {
        return {};
    }
    const std::vector<BoosterChest::BoosterSettings>& boosters = _settings->Boosters;
    for (const BoosterChest::BoosterSettings& booster : boosters) {
        // Each entry gets a fresh roll, in list order, and the first hit wins, so order matters as
        // much as the chance. With rolls even between 0 and 1 and two entries at 50, the first
        // hits in 50% of draws, the second in 25%, and the remaining 25% go to the fallback below.
        if (booster.Chance > Random::Value() * PercentScale) {
            return {{.Count = booster.Count, .ItemType = booster.Type, .Weight = 1}};
        }
    }
    // No roll hit: one entry is taken with its chance ignored, so a chest with settings always
    // yields one item. The list size is the upper bound, which `Range` has to exclude for the
    // index to stay valid.
    const BoosterChest::BoosterSettings& any = boosters[Random::Range(0, static_cast<int>(boosters.size()))];
    return {{.Count = any.Count, .ItemType = any.Type, .Weight = 1}};
}

}  // namespace Game
