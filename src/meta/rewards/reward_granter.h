#pragma once

#include "core/prelude.h"
#include "meta/lives/energy_storage.h"
#include "meta/rewards/chest_set.h"

namespace Game {

class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class LeaderboardManager;

/// Grants reward items: coins, boosters, bonuses, lives and their maximum, infinite lives and infinite boosters. The
/// chests, the win window, the daily rewards and the mail all grant through it, so that a reward means the same
/// wherever it comes from.
///
///     _rewardGranter->ClaimRewards(RewardGranter::ToRewardItems(_rewards), EnergyStorage::ESourceType::LevelChest);
///
/// Lives that do not fit are kept as packs of one level's worth in the store of spare lives, under `source`. Counts of
/// infinite kinds are minutes. A kind that cannot be granted is logged and skipped.
class RewardGranter final : public Service {
public:
    /// Which lives decide whether a restore of packs keeps one pack more: the chests and the mail look at the lives
    /// after the restore, the daily rewards, which restore only when their icons land, at those before it.
    enum class EExtraPackLives { AfterRestore, BeforeRestore };

    /// What a reward of life packs does: packs that go into the lives, and packs kept in the store of spare lives.
    struct LifeRestorePlan {
        int RestoredPacks = 0;
        int StoredPacks = 0;
        int PackLives = 1;  ///< Lives in one pack: what one level costs.
    };

    /// Every item in list order.
    void ClaimRewards(const std::vector<ChestRewardItem>& rewards, EnergyStorage::ESourceType source);
    void ClaimReward(const ChestRewardItem& reward, EnergyStorage::ESourceType source);
    /// Whether `ClaimReward` grants the kind, rather than logging and skipping it.
    static bool IsGrantable(ChestSetItemType type);

    /// Restores what the lives miss, in whole packs, and stores the rest; it also stores one pack more when the lives
    /// end up full or nearly so.
    void GrantLifeRestore(int count, EnergyStorage::ESourceType source);
    /// The same rule, planned on the lives of now without granting anything.
    LifeRestorePlan PlanLifeRestore(int count, EExtraPackLives extraPackLives) const;
    /// Keeps packs of `lives` lives in the store of spare lives, each under a new id.
    void StorePacks(int packs, int lives, EnergyStorage::ESourceType source);

    static std::vector<ChestRewardItem> ToRewardItems(const std::vector<ChestSetItem>& items);

private:
    Inject<CoinManager> _coinManager;
    Inject<BoosterManager> _boosterManager;
    Inject<BonusManager> _bonusManager;
    Inject<LeaderboardManager> _leaderboardManager;
    Inject<EnergyManager> _energyManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
