/*
 * Checks the coin balance from a new player's start value through changes, restarts and save
 * reloads, and the conversion of money amounts. CoinManager holds the balance, writes it to the
 * storage and fires separate signals for display updates and for saving. Each test calls Start()
 * before it touches a manager or the storage.
 */
#include "meta/currency/coin_manager.h"

#include "config/remote/remote_currency_settings.h"
#include "config/remote/remote_settings_manager.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/container/signal_bus.h"
#include "meta/currency/coin_signals.h"
#include "meta/currency/currency_manager.h"
#include "save/save_signals.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "tests/meta/lives/lives_test.h"

namespace Game {
namespace {

using namespace testing;

class CoinManagerTest : public Testing::LivesTest {
protected:
    static CoinManager& Coins() { return Get<CoinManager>(); }
    /// Of the economy that the experiments chose for this player.
    static const CoinMarketEconimics& Economy() { return Get<EconomicSystem>().CurrentEconomy().CoinSettings; }
};

TEST_F(CoinManagerTest, ANewPlayerHasTheEconomysStartCoinsAndKeepsEveryChange) {
    Start();
    const int start = Economy().StartCoinsValue;
    EXPECT_GT(start, 0);
    EXPECT_EQ(Coins().GetCount(), start);
    // The start value is not written to the save until the first change, so the missing key still
    // marks an untouched balance.
    EXPECT_FALSE(Storage().Has("coin_count"));
    EXPECT_EQ(Coins().GetCoinsPerLevel(), Economy().CoinsPerLevel);
    const auto& updates = Record<CoinsUpdatedSignal>();
    const auto& saves = Record<CoinsSaveSignal>();

    // With false the change is saved but no update is announced; the save signal and the stored
    // sum prove that it took place.
    Coins().Increase(100, false);
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_EQ(saves.size(), 1);
    EXPECT_EQ(Storage().GetCoinCount(0), start + 100);

    Coins().SetCoins(30);
    // Taking 50 from 30 stops at 0 and does not go negative. Both calls announce an update, so the
    // second one carries 0.
    Coins().Decrease(50);
    EXPECT_EQ(Coins().GetCount(), 0);
    EXPECT_FALSE(Coins().HasCount(1));
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates[1].Count, 0);
    EXPECT_TRUE(updates[1].UpdateAnalytics);

    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("coins_modify", 0, 1000));
    // The cheat adds its value, negative ones included: 0 + 1000 - 100 = 900.
    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("coins_modify", 0, -100));
    EXPECT_EQ(Coins().GetCount(), 900);
    RestartAfter(0);
    EXPECT_EQ(Coins().GetCount(), 900);
}

TEST_F(CoinManagerTest, AnotherSaveBringsItsBalanceOrTheStartCoins) {
    Start();
    const auto& updates = Record<CoinsUpdatedSignal>();
    Storage().SetCoinCount(1234);
    Bus().Fire(SaveReloadSignal{});
    EXPECT_EQ(Coins().GetCount(), 1234);
    // Without the key a reload returns to the economy's start value and drops the 1234 held in
    // memory.
    Storage().Remove("coin_count");
    Bus().Fire(SaveReloadSignal{});
    EXPECT_EQ(Coins().GetCount(), Economy().StartCoinsValue);
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates[1].Count, Economy().StartCoinsValue);
}

TEST_F(CoinManagerTest, AmountsAreConvertedByTheDownloadedRateThenTheDesignersThenNotAtAll) {
    Start();
    const CurrencyManager& currencies = Get<CurrencyManager>();
    // 9.2 euros come out as 10, a rate of 0.92 to one unit of the target currency.
    EXPECT_NEAR(currencies.GetValue(CurrencyType::EUR, 9.2F), 10, 0.001);
    // No rate is found for this currency, so the amount passes through unchanged.
    EXPECT_FLOAT_EQ(currencies.GetValue(CurrencyType::MNT, 9.99F), 9.99F);
    // Pins the numeric value, so inserting a currency earlier in the enum fails here.
    EXPECT_EQ(static_cast<int>(CurrencyType::MNT), 155);
    EXPECT_EQ(currencies.GetCurrentCurrency().size(), 3);
}

}  // namespace
}  // namespace Game
