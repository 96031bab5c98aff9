/*
 * Turns reward items into calls on the managers that hold coins, lives, medals, boosters and
 * bonuses. `ClaimReward` settles some kinds in its switch and tries the others as booster, bonus
 * and infinite booster; `IsGrantable` repeats those steps without granting, so a new kind has to
 * be added to both. Life packs take a longer way: `PlanLifeRestore` only computes,
 * `GrantLifeRestore` carries the plan out, and `StorePacks` sends the remaining packs to the store
 * by signal.
 */
#include "meta/rewards/reward_granter.h"

#include <algorithm>
#include <cmath>

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/runtime/random.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "social/achievements/achievement_signals.h"
#include "social/leaderboards/leaderboard_manager.h"

namespace Game {

namespace {

/// Counts of infinite kinds are minutes; the managers take hours.
float MinutesToHours(int minutes) {
    // The float divisor keeps part hours: 90 minutes give 1.5, where whole numbers would give 1.
    return static_cast<float>(minutes) / 60.0f;
}

}  // namespace

std::vector<ChestRewardItem> RewardGranter::ToRewardItems(const std::vector<ChestSetItem>& items) {
    std::vector<ChestRewardItem> rewards;
    rewards.reserve(items.size());
    for (const ChestSetItem& item : items) {
        // The weight is dropped, as it matters only while an item is being drawn.
        rewards.push_back({.Type = item.ItemType, .Count = item.Count});
    }
    return rewards;
}

void RewardGranter::ClaimRewards(const std::vector<ChestRewardItem>& rewards, EnergyStorage::ESourceType source) {
    // A reward is granted on the state that the one before it left, so two life rewards in one
    // list are planned on different lives.
    for (const ChestRewardItem& reward : rewards) {
        ClaimReward(reward, source);
    }
}

bool RewardGranter::IsGrantable(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::Coin:
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity:
        case ChestSetItemType::Medal:
            return true;
        default:
            break;
    }
    // These two only receive the out values of the lookups; the answer is in the returned bools.
    BoosterType booster = BoosterType::None;
    BonusType bonus = BonusType::FireworksStrikeBonus;
    return EnumExtensions::GetBoosterType(type, booster) || EnumExtensions::GetBonusType(type, bonus) ||
           EnumExtensions::GetBoosterInfinityType(type, booster);
}

void RewardGranter::ClaimReward(const ChestRewardItem& reward, EnergyStorage::ESourceType source) {
    const int count = reward.Count;
    BoosterType booster = BoosterType::None;
    BonusType bonus = BonusType::FireworksStrikeBonus;
    switch (reward.Type) {
        case ChestSetItemType::Coin:
            _signalBus->Fire(
                AchievementEventSignal{.EventType = EAchievementEventType::CoinRewardReceived, .Count = count});
            _coinManager->Increase(count, true);
            return;
        case ChestSetItemType::LifeRestore:
            GrantLifeRestore(count, source);
            return;
        case ChestSetItemType::LifeIncreaseMax:
            // One step whatever the count: the maximum grows slowly on purpose.
            _energyManager->IncreaseMaximumEnergy();
            return;
        case ChestSetItemType::LifeInfinity:
            _energyManager->AddInfinityEnergy(MinutesToHours(count));
            return;
        case ChestSetItemType::Medal:
            // The saved total grows at once; the backend and the boards follow when it answers.
            _leaderboardManager->AddMedal(count).IgnoreRejection();
            _signalBus->Fire(AchievementEventSignal{.EventType = EAchievementEventType::MedalCountIncreased});
            return;
        default:
            break;
    }
    // A failed lookup sets `booster` back to `None`, but the infinite lookup writes it again
    // before it is used. No kind is in more than one of the three tables, so the order of the
    // branches does not affect the result.
    if (EnumExtensions::GetBoosterType(reward.Type, booster)) {
        _boosterManager->IncreaseBoosterCount(booster, count);
    } else if (EnumExtensions::GetBonusType(reward.Type, bonus)) {
        _bonusManager->IncreaseBonusCount(bonus, count);
    } else if (EnumExtensions::GetBoosterInfinityType(reward.Type, booster)) {
        _boosterManager->IncreaseBoosterInfinityTime(booster, MinutesToHours(count));
    } else {
        // An unknown kind does not throw, so `ClaimRewards` goes on to the rest of the list.
        Log::TraceErrorFormat(GameLogTag::UI, "ChestWindow: Unknown ChestSetItemType {0}, skip animations",
                              EnumName(reward.Type));
    }
}

void RewardGranter::GrantLifeRestore(int count, EnergyStorage::ESourceType source) {
    // The plan has to come before the restore, because it reads the lives as they are now.
    const LifeRestorePlan plan = PlanLifeRestore(count, EExtraPackLives::AfterRestore);
    if (plan.RestoredPacks > 0) {
        _energyManager->RestoreEnergy(plan.RestoredPacks * plan.PackLives);
    }
    StorePacks(plan.StoredPacks, plan.PackLives, source);
}

// With packs of 5, 12 lives missing and a count of 4, three packs are restored and one is left
// over. After the restore nothing is missing, so `AfterRestore` stores one more, two in all;
// `BeforeRestore` looks at the 12 and stores just the one.
RewardGranter::LifeRestorePlan RewardGranter::PlanLifeRestore(int count, EExtraPackLives extraPackLives) const {
    // At least 1, since the pack size is a divisor below.
    const int pack = std::max(1, _energyManager->EnergyPerGame());
    if (_energyManager->IsFull()) {
        // Full lives take nothing and return early, so the extra pack below is not added for them.
        return {.RestoredPacks = 0, .StoredPacks = count, .PackLives = pack};
    }
    const int missing = _energyManager->NotEnoughEnergy();
    // Rounds up, so that a partly used pack counts as a whole one: 12 / 5 is 2.4 and takes 3
    // packs. The cast keeps the fraction that integer division would cut off.
    const double missingPacks = std::ceil(static_cast<double>(missing) / pack);
    const int used = std::min(count, static_cast<int>(missingPacks));
    // The restore is capped at the maximum, so what it leaves missing is known before it runs.
    const int missingAfter = std::max(0, missing - used * pack);
    const int missingThen = extraPackLives == EExtraPackLives::AfterRestore ? missingAfter : missing;
    int stored = count - used;
    // Lives that are full or nearly so keep one pack more.
    if (missingThen <= pack / 2) {
        // The limit is halved in whole numbers: for packs of 5 it is 2 missing lives, and for
        // packs of 1 it is 0, so the lives must then be full.
        ++stored;
    }
    return {.RestoredPacks = used, .StoredPacks = stored, .PackLives = pack};
}

void RewardGranter::StorePacks(int packs, int lives, EnergyStorage::ESourceType source) {
    for (int index = 0; index < packs; ++index) {
        // One signal for each pack, so a store that is already full gives up one old pack for each
        // new one. Zero packs send nothing.
        _signalBus->Fire(PushEnergyToStorageSignal{
            .Guid = Random::NewGuid().ToString(), .SourceType = source, .SourceName = {}, .Count = lives});
    }
}

}  // namespace Game
