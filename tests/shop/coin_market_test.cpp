/*
 * Checks how the coin market settles on its prices and what a purchase takes from the balance. The
 * first test calls the static choice function with hand-made price sets and needs no project. The
 * fixture tests load the project and work on the market, coins and lives it holds, so state set
 * through one of them is seen by the others. Expected prices are mostly read from the current
 * economy, which lets them follow a change of its numbers.
 */
#include "shop/coin_market.h"

#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_signals.h"
#include "config/experiments/multiple_test_generic.h"
#include "engine/container/signal_bus.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

// `lives` becomes the price of one life, the one number by which the tests tell the sets apart.
MarketSettings Set(std::string label, int lives, bool isDefault = false) {
    return {.Label = std::move(label), .IsDefault = isDefault, .PricePerOneEnergy = lives};
}

TEST(CoinMarketChoiceTest, AnExperimentPicksASetByLabelAndOtherwiseTheDefaultApplies) {
    const std::vector<MarketSettings> sets{Set("P1", 10), Set("P2", 20), Set("", 30, true)};
    const MarketSettings* byDefault = &sets[2];
    // The earlier choice costs 10, a price no other case expects, so a result of 10 can only be
    // this set handed back.
    const std::optional<MarketSettings> before = sets[0];
    struct Case {
        const char* Name;
        bool Inflation;
        std::optional<std::string> Option;
        const MarketSettings* Default;
        std::optional<int> Price;  ///< None for the economy's own prices.
    };
    // With P2 the set at 20 wins over the default at 30. P9 matches no label and gives no set at
    // all, not the default one. Under inflation P2 is ignored and the earlier set at 10 stays.
    const Case cases[] = {
        {"no experiment, a default set", false, std::nullopt, byDefault, 30},
        {"no experiment, no default set", false, std::nullopt, nullptr, std::nullopt},
        {"an option that names a set", false, "P2", byDefault, 20},
        {"an option that names none", false, "P9", byDefault, std::nullopt},
        {"inflation keeps what was chosen", true, "P2", byDefault, 10},
    };
    for (const Case& test : cases) {
        const std::optional<MarketSettings> chosen =
            CoinMarket::ChooseSettings(before, test.Inflation, test.Option, sets, test.Default);
        // Both sides are optionals, so "no set chosen" is compared like a price and an empty
        // choice is not dereferenced.
        EXPECT_EQ(chosen ? std::optional(chosen->PricePerOneEnergy) : std::nullopt, test.Price) << test.Name;
    }
}

class CoinMarketTest : public Testing::GameTest {
protected:
    void SetUp() override { LoadProject(); }

    static CoinMarket& Market() { return Get<CoinMarket>(); }
    static CoinManager& Coins() { return Get<CoinManager>(); }
    static const CoinMarketEconimics& EconomyPrices() { return Get<EconomicSystem>().CurrentEconomy().CoinSettings; }

    // The one option given sits at index 0, the index that is run. The signal goes out last, when
    // the option is already in force for whoever reads it on the signal.
    static void RunPriceTest(std::string option) {
        auto test = std::make_shared<MultipleTestGeneric>();
        test->Id = "PriceOfBoosters";
        test->Options = {std::move(option)};
        Get<ABTestManager>().RunMultipleTestWithOption(test, 0);
        Bus().Fire(ABTestSettingsChangedSignal{});
    }
};

TEST_F(CoinMarketTest, WhileTheEconomyGroupsAreUnderTestTheEconomysOwnPricesApply) {
    // Every new player joins the test of the economy groups; its prices are part of that test.
    ASSERT_TRUE(Get<ABTestManager>().IsMultipleTestRunning("Inflation"));
    RunPriceTest("P1");
    EXPECT_FALSE(Market().IsOldPrice());
    EXPECT_EQ(Market().GetEnergyPrice(1, 0), EconomyPrices().PricePerOneEnergy);
    // Index 3 must stay the SuperWorker entry of the economy's list; reordering that list breaks
    // this line, not the market.
    EXPECT_EQ(Market().GetBoosterProduct(BoosterType::SuperWorker)->Price,
              EconomyPrices().CoinBoosterProducts[3].Price);
    EXPECT_EQ(Market().GetAdditionalLevelTimePrice(2), EconomyPrices().ExtraTimeSettings->Price);
    EXPECT_FALSE(Market().GetBoosterProduct(BoosterType::StartPack).has_value());
}

TEST_F(CoinMarketTest, APurchaseSpendsExactlyThePriceOrNothingAndOneRestoreFillsAnyNumberOfLives) {
    EnergyManager& lives = Get<EnergyManager>();
    const int price = Market().GetEnergyPrice(0, 0);
    // Restoring a negative number takes lives away: 1 here and 3 more below, which makes the 4
    // missing lives expected at the end.
    lives.RestoreEnergy(-1);
    EXPECT_EQ(Market().GetEnergyPrice(lives.NotEnoughEnergy(), lives.TimeToRestore()), price);
    lives.RestoreEnergy(-3);
    EXPECT_EQ(Market().GetEnergyPrice(lives.NotEnoughEnergy(), lives.TimeToRestore()), price);

    // One coin short is the nearest refusal, and it must leave the balance as it was. Exactly the
    // price, tried next, is enough and leaves 0.
    Coins().SetCoins(price - 1);
    EXPECT_FALSE(Market().PurchaseEnergy(lives.NotEnoughEnergy(), 0));
    EXPECT_EQ(Coins().GetCount(), price - 1);

    Coins().SetCoins(price);
    EXPECT_TRUE(Market().PurchaseEnergy(lives.NotEnoughEnergy(), 0));
    EXPECT_EQ(Coins().GetCount(), 0);
    // The market only takes the coins; the caller fills the lives.
    EXPECT_EQ(lives.NotEnoughEnergy(), 4);

    // The balance is large so that StartPack is refused for having no product here, not for lack
    // of coins. The refusal costs nothing, so only two prices are subtracted below.
    Coins().SetCoins(10000);
    EXPECT_TRUE(Market().PurchaseBooster(BoosterType::Acceleration));
    EXPECT_TRUE(Market().PurchaseAdditionalLevelTime(1));
    EXPECT_FALSE(Market().PurchaseBooster(BoosterType::StartPack));
    EXPECT_EQ(Coins().GetCount(), 10000 - Market().GetBoosterProduct(BoosterType::Acceleration)->Price -
                                      EconomyPrices().ExtraTimeSettings->Price);
}

}  // namespace
}  // namespace Game
