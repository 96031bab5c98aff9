/*
 * Turns a claimed reward into a saved record of debts and pays it off part by part. Book settles
 * the old record, sums the new reward by kind and stores the result; each Pay method then strikes
 * its part from the record, stores it and only then calls the manager that grants it. Start-up and
 * save reloads read the record back and pay whatever is left.
 */
#include "meta/daily/daily_reward_payout.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/reward_granter.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

constexpr SaveKey<DailyRewardPayoutRecord> PayoutKey{"daily_reward_payout"};

}  // namespace

bool DailyRewardPayoutRecord::IsEmpty() const {
    // PackLives is left out because it is only the size of a pack: with no packs left it owes
    // nothing, and it keeps its value after they are paid.
    return Coins == 0 && !RaisesMaximum && InfinityMinutes == 0 && RestoredPacks == 0 && StoredPacks == 0;
}

void DailyRewardPayoutRecord::Describe(Fields& fields) {
    fields("Coins", Coins);
    fields("RaisesMaximum", RaisesMaximum);
    fields("InfinityMinutes", InfinityMinutes);
    fields("RestoredPacks", RestoredPacks);
    fields("StoredPacks", StoredPacks);
    fields("PackLives", PackLives);
}

void DailyRewardPayout::Construct() {
    _signalBus->Subscribe(this, &DailyRewardPayout::OnSaveReload);
    // A reward whose icons were still flying when the game was killed.
    OnSaveReload({});
}

void DailyRewardPayout::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DailyRewardPayout::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    _owed = _saveManager->GetActiveStorage().Read(PayoutKey);
    if (!_owed.IsEmpty()) {
        PayAll();
    }
}

const DailyRewardPayoutRecord& DailyRewardPayout::Book(const std::vector<ChestSetItem>& rewards) {
    // A reward booked before this one is settled first: each is paid once, and none is lost.
    PayAll();
    DailyRewardPayoutRecord owed;
    int packs = 0;
    for (const ChestSetItem& item : rewards) {
        switch (item.ItemType) {
            case ChestSetItemType::Coin:
                owed.Coins += item.Count;
                break;
            case ChestSetItemType::LifeIncreaseMax:
                // Several such items still make one raise, since the record holds a flag and not a
                // count.
                owed.RaisesMaximum = owed.RaisesMaximum || item.Count > 0;
                break;
            case ChestSetItemType::LifeInfinity:
                owed.InfinityMinutes += item.Count;
                break;
            case ChestSetItemType::LifeRestore:
                packs += item.Count;
                break;
            // Other kinds are not booked here, so a reward made only of them leaves an empty
            // record.
            default:
                break;
        }
    }
    if (packs > 0) {
        // Packs are summed first so that one plan splits them all between restored and stored;
        // with none, PackLives stays at its default of 1.
        const RewardGranter::LifeRestorePlan plan =
            _rewardGranter->PlanLifeRestore(packs, RewardGranter::EExtraPackLives::BeforeRestore);
        owed.RestoredPacks = plan.RestoredPacks;
        owed.StoredPacks = plan.StoredPacks;
        owed.PackLives = plan.PackLives;
    }
    _owed = owed;
    Store();
    // The caller gets a reference to the live record, whose amounts shrink as the Pay methods run;
    // copy any figure needed after that.
    return _owed;
}

void DailyRewardPayout::PayCoins() {
    // Reading and zeroing in one step means a second call, from a late landing or from PayAll,
    // finds 0 and pays nothing.
    const int coins = std::exchange(_owed.Coins, 0);
    if (coins <= 0) {
        return;
    }
    Store();
    _coinManager->Increase(coins, true);
}

void DailyRewardPayout::PayMaximum() {
    if (!std::exchange(_owed.RaisesMaximum, false)) {
        return;
    }
    Store();
    _energyManager->IncreaseMaximumEnergy();
}

void DailyRewardPayout::PayInfinity() {
    const int minutes = std::exchange(_owed.InfinityMinutes, 0);
    if (minutes <= 0) {
        return;
    }
    Store();
    _energyManager->AddInfinityEnergy(static_cast<float>(minutes) / 60.0f);
}

void DailyRewardPayout::PayRestoredPacks() {
    const int packs = std::exchange(_owed.RestoredPacks, 0);
    if (packs <= 0) {
        return;
    }
    Store();
    // All restored packs go in as one sum: 3 packs of 5 lives restore 15.
    _energyManager->RestoreEnergy(packs * _owed.PackLives);
}

void DailyRewardPayout::PayStoredPack() {
    if (_owed.StoredPacks <= 0) {
        return;
    }
    --_owed.StoredPacks;
    Store();
    _rewardGranter->StorePacks(1, _owed.PackLives, EnergyStorage::ESourceType::DailyReward);
}

void DailyRewardPayout::PayAll() {
    PayCoins();
    PayMaximum();
    PayInfinity();
    PayRestoredPacks();
    // The loop ends because each call lowers StoredPacks by one before it pays.
    while (_owed.StoredPacks > 0) {
        PayStoredPack();
    }
}

void DailyRewardPayout::Store() {
    _saveManager->GetActiveStorage().Write(PayoutKey, _owed);
    _saveManager->Save(false);
}

}  // namespace Game
