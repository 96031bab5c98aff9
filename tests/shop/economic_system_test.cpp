/*
 * Checks that the economy in force follows the group stored in the active save, and that a preset
 * is the base economy with its own differences laid over it. The first test goes through the save
 * and the signal bus, while the second asks for presets by group and leaves the current one alone.
 * The last test needs no project and works on products built by hand.
 */
#include "shop/economic_system.h"

#include "config/experiments/ab_test_signals.h"
#include "engine/container/signal_bus.h"
#include "save/save_manager.h"
#include "shop/economy.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

class EconomicSystemTest : public Testing::GameTest {
protected:
    static EconomicSystem& Economies() { return Get<EconomicSystem>(); }
};

TEST_F(EconomicSystemTest, TheSavedGroupChoosesThePresetAgainAfterEveryChangeOfTheExperiments) {
    LoadProject();
    // E1 comes last, so its preset has to be reached by changing back from another one.
    const std::pair<EconomyGroup, std::string> cases[] = {{EconomyGroup::E2, "inflation"},
                                                          {EconomyGroup::E3, "inflation_increased"},
                                                          {EconomyGroup::E4, "inflation_decreased"},
                                                          {EconomyGroup::E5, "inflation_new"},
                                                          {EconomyGroup::E1, "current"}};
    for (const auto& [group, name] : cases) {
        Get<ISaveManager>().GetActiveStorage().SetEconomyGroup(group);
        // The group must be saved before the signal, because the preset is chosen from the save
        // while the signal is handled. The name is checked right after, with no frame in between.
        Bus().Fire(ABTestSettingsChangedSignal{});
        EXPECT_EQ(Economies().CurrentEconomy().Name, name);
    }
    // The preset named "current" is in force at this point and the answer is still false, so this
    // call does not tell whether that preset is in use.
    EXPECT_FALSE(Economies().UseCurrentEconomy());
}

TEST_F(EconomicSystemTest, APresetStatesOnlyWhatDiffersFromTheBase) {
    LoadProject();
    const Economy& current = Economies().GetEconomyByGroup(EconomyGroup::E1);
    const Economy& inflation = Economies().GetEconomyByGroup(EconomyGroup::E2);
    const Economy& richer = Economies().GetEconomyByGroup(EconomyGroup::E5);

    // Changed fields of a record are its own; the others and the untouched records come from the base.
    EXPECT_EQ(inflation.ClansSettings.CreatePrice, 600);
    // CreatePrice is overridden in the same record, so the merge works field by field and does not
    // replace the record.
    EXPECT_EQ(inflation.ClansSettings.CoinsForHelp, current.ClansSettings.CoinsForHelp);
    EXPECT_EQ(inflation.CoinSettings.StartCoinsValue, current.CoinSettings.StartCoinsValue);
    // Compared with the base instead of a fixed number, so prices can be tuned as long as
    // inflation stays dearer.
    EXPECT_GT(inflation.CoinSettings.PricePerOneEnergy, current.CoinSettings.PricePerOneEnergy);
    EXPECT_GT(inflation.PremiumMarketSettings.Products[0].Coins, current.PremiumMarketSettings.Products[0].Coins);
    EXPECT_EQ(inflation.PremiumMarketSettings.HardProducts.size(), current.PremiumMarketSettings.HardProducts.size());
    EXPECT_EQ(richer.PremiumMarketSettings.Products, current.PremiumMarketSettings.Products);
    EXPECT_EQ(inflation.ChestSetSettings.AdChestSets.size(), current.ChestSetSettings.AdChestSets.size());

    // A list is replaced whole.
    ASSERT_EQ(richer.ChestSetSettings.RewardDay1Sets.size(), 1);
    EXPECT_EQ(richer.ChestSetSettings.RewardDay1Sets[0].ChestItems[0].Count, 80);
    // The neighbouring list is not stated by the preset and keeps the base's length, so replacing
    // one list leaves the others alone.
    EXPECT_EQ(richer.ChestSetSettings.RewardDay2Sets.size(), current.ChestSetSettings.RewardDay2Sets.size());
}

TEST(PremiumProductTest, BundlesCountAsPacksAndPacksDoNot) {
    const std::pair<PremiumProductType, bool> cases[] = {
        {PremiumProductType::bundle, true}, {PremiumProductType::pack, false}, {PremiumProductType::noAdsBundle, true}};
    // The no-ads bundle counts as a pack as well; of the three types only the plain coin pack does
    // not.
    for (const auto& [type, isPack] : cases) {
        EXPECT_EQ(PremiumProduct{.Type = type}.IsPack(), isPack) << EnumName(type);
    }
    EXPECT_EQ(PremiumProduct{}.PriceTitle, "0");
}

}  // namespace
}  // namespace Game
