/*
 * Sets values in the active save, or in the context itself, and checks what AnalyticsGlobalContext
 * derives from them. The fixture loads the project for each test and resolves both the save and
 * the context from its container, so a write through Save shows in the next Context call. The
 * expected prices rest on the project's product data, not on values set here.
 */
#include "analytics/analytics_global_context.h"

#include "backend/records/location_description.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

class AnalyticsGlobalContextTest : public Testing::GameTest {
protected:
    AnalyticsGlobalContextTest() { LoadProject(); }

    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static AnalyticsGlobalContext& Context() { return Get<AnalyticsGlobalContext>(); }
};

TEST_F(AnalyticsGlobalContextTest, LevelNumbersCountFromOneButAReplayedLevelIsItsIndex) {
    Save().SetCurrentLevel(9);
    Save().SetRandomLevel(4);
    struct Case {
        ELevelType Type;
        int Level;
        int Index;
        int OnType;
    };
    // With a stored level of 9, Current gives number 10 and index 9, and Previous steps one back
    // to 9 and 8. Random keeps 10 and 9, while its on-type value comes from the random level: 4 +
    // 1 = 5.
    for (const auto& [type, level, index, onType] :
         {Case{ELevelType::Current, 10, 9, 10}, Case{ELevelType::Previous, 9, 8, 9},
          Case{ELevelType::Random, 10, 9, 5}}) {
        Save().SetTypeLevel(type);
        EXPECT_EQ(Context().GetCurrentLevel(), level) << EnumName(type);
        EXPECT_EQ(Context().GetCurrentLevelIndex(), index) << EnumName(type);
        EXPECT_EQ(Context().GetCurrentLevelOnType(), onType) << EnumName(type);
    }
    // The loop leaves the type at Random, which is why the fail count below is stored for level 4
    // and that type: 2 failures make the next try attempt 3.
    EXPECT_EQ(Context().GetAttemptForCurrentLevel(), 1);
    Save().SetFailLevelCount(4, 2, ELevelType::Random);
    EXPECT_EQ(Context().GetAttemptForCurrentLevel(), 3);
}

TEST_F(AnalyticsGlobalContextTest, AUnitIsPricedByTheFirstHardProductHoldingItAndElseByTheCoinMarket) {
    // The hard products sell one unit of each: fireworks for 120 and the hammer for 70, where the coin market asks
    // 350 and 200 for three. The fireworks bonus has no hard product: 250 for three.
    EXPECT_EQ(Context().GetBoosterPrice(BoosterType::FireworksStrikeBooster), 120);
    EXPECT_EQ(Context().GetBonusPrice(BonusType::MultifunctionalHammer), 70);
    // 250 / 3 = 83.33, reported as a whole number.
    EXPECT_EQ(Context().GetBonusPrice(BonusType::FireworksStrikeBonus), 83);
}

TEST_F(AnalyticsGlobalContextTest, TheAnalyticsTierIsTheFirstStoredOneAndThirdUntilThen) {
    LocationDescription current;
    current.tier = 1;
    Save().SetLocationInfo(current);
    EXPECT_EQ(Context().GetUserCountryTier(), ECountryTier::Tier1);
    // The current location already says tier 1, yet the analytics tier keeps its default until a
    // location is stored for analytics.
    EXPECT_EQ(Context().GetAnalyticsCountryTier(), ECountryTier::Tier3);

    LocationDescription first;
    first.tier = 2;
    Save().SetLocationForAnalytics(first);
    EXPECT_EQ(Context().GetAnalyticsCountryTier(), ECountryTier::Tier2);
}

TEST_F(AnalyticsGlobalContextTest, TheRecommendedBoosterStatusNamesWhetherOneWasRecommendedAndTaken) {
    AnalyticsGlobalContext& context = Context();
    EXPECT_EQ(context.GetUsedRecommendedBoosterStatus(), EUsedRecommendedBoosterStatus::Yes);
    context.SetUsedRecommendedBooster(true, false);
    EXPECT_EQ(context.GetUsedRecommendedBoosterStatus(), EUsedRecommendedBoosterStatus::None);
    context.SetUsedRecommendedBooster(false, true);
    EXPECT_EQ(context.GetUsedRecommendedBoosterStatus(), EUsedRecommendedBoosterStatus::No);
}

}  // namespace
}  // namespace Game
