#pragma once

#include "core/prelude.h"
#include "meta/rewards/chest_set.h"

namespace Game {

class CoinManager;
class EnergyManager;
class ISaveManager;
class RewardGranter;
struct SaveReloadSignal;

/// What a taken daily reward still owes of the kinds that are paid only when their icons land: coins, a raise of the
/// maximum of lives, infinite lives and life packs. Saved under "daily_reward_payout" beside the calendar.
struct DailyRewardPayoutRecord {
    int Coins = 0;
    bool RaisesMaximum = false;
    int InfinityMinutes = 0;
    int RestoredPacks = 0;  ///< Packs that go into the lives, all at once.
    int StoredPacks = 0;    ///< Packs kept in the store of spare lives, one at a time.
    int PackLives = 1;

    bool IsEmpty() const;
    void Describe(Fields& fields);
};

/// Pays a taken daily reward exactly once, whatever happens to its flying icons. The claim books what the reward owes
/// in the same save write that moves the calendar on; each landing pays its part and strikes it off before the next
/// write; a flight cut short pays the rest; and a game killed in between pays it at the next start.
///
///     const DailyRewardPayoutRecord& owed = _dailyRewardPayout->Book(rewards);
///     ... fly the coins, and when the last has landed: _dailyRewardPayout->PayCoins();
class DailyRewardPayout final : public Service, public IDisposable {
public:
    /// Books the reward's coins and lives, with the life packs planned on the lives before any restore.
    const DailyRewardPayoutRecord& Book(const std::vector<ChestSetItem>& rewards);

    void PayCoins();
    void PayMaximum();
    void PayInfinity();
    void PayRestoredPacks();
    /// One of the stored packs.
    void PayStoredPack();
    /// Whatever is still owed.
    void PayAll();

    const DailyRewardPayoutRecord& Owed() const { return _owed; }

    void Dispose() override;

private:
    void Construct() override;
    /// A save from the cloud owes what it owes: it is read again, and paid.
    void OnSaveReload(const SaveReloadSignal& signal);
    /// Strikes the part off in the save before it is paid, so that one write holds both or neither.
    void Store();

    DailyRewardPayoutRecord _owed;

    Inject<ISaveManager> _saveManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<RewardGranter> _rewardGranter;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
