/*
 * Checks which picture a RewardIcon finds for a chest reward type, with the helper wired to the
 * managers of the loaded project. One table runs the lookup under different flags and compares
 * each result with the icon that the owning manager returns directly. The lookups that end without
 * a booster picture also log errors, so the test collects those at the end.
 */
#include "ui/game/rewards/reward_icon.h"

#include "engine/data/enum.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/chest_set.h"
#include "social/leaderboards/leaderboard_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class RewardIconTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
    }

    // Medals are switched off by leaving their manager null, which is how a window without medals
    // is set up. The other managers are wired in either way.
    static RewardIcon Icons(bool showsKindInPlay, bool showsMedals) {
        return {.Coins = &Get<CoinManager>(),
                .Energy = &Get<EnergyManager>(),
                .Bonuses = &Get<BonusManager>(),
                .Boosters = &Get<BoosterManager>(),
                .Medals = showsMedals ? &Get<LeaderboardManager>() : nullptr,
                .ShowsKindInPlay = showsKindInPlay};
    }
};

TEST_F(RewardIconTest, CountsShowTheKindInPlayOnlyWhereAskedAndMedalsOnlyWhereAWindowHasThem) {
    const auto& boosters = Get<BoosterManager>();
    const auto& bonuses = Get<BonusManager>();
    // The shipped set of kinds plays acceleration as quick resources, and has no acceleration booster of its own.
    const Asset<Sprite> boosterInPlay =
        boosters.GetBriefingIcon(boosters.ConvertToABTestItem(BoosterType::Acceleration));
    const Asset<Sprite> bonusInPlay = bonuses.GetBriefingIcon(bonuses.ConvertToABTestItem(BonusType::Acceleration));
    // Both icons must exist, or the rows that expect them would compare one empty sprite with
    // another and pass without showing anything.
    ASSERT_TRUE(boosterInPlay);
    ASSERT_TRUE(bonusInPlay);

    struct Case {
        ChestSetItemType Type;
        bool ShowsKindInPlay;
        bool ShowsMedals;
        Asset<Sprite> Expected;
    };
    const Case cases[] = {
        {ChestSetItemType::AccelerationBooster, false, false, Asset<Sprite>()},
        {ChestSetItemType::AccelerationBooster, true, false, boosterInPlay},
        // Unlimited time goes to the booster itself, so its picture is its own.
        {ChestSetItemType::AccelerationBoosterInfinity, true, false, Asset<Sprite>()},
        {ChestSetItemType::AccelerationBonus, true, false, bonusInPlay},
        {ChestSetItemType::Medal, true, true, Get<LeaderboardManager>().MedalIcon()},
        {ChestSetItemType::Medal, true, false, Asset<Sprite>()},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Icons(test.ShowsKindInPlay, test.ShowsMedals).Find(test.Type), test.Expected)
            << EnumName(test.Type) << " " << test.ShowsKindInPlay << test.ShowsMedals;
    }
    // Guards the medal row in the same way: an empty medal icon would make it equal to the row
    // without medals.
    EXPECT_TRUE(Get<LeaderboardManager>().MedalIcon());
    // Two rows ask for the acceleration booster's own picture, the plain one without the kind in
    // play and the unlimited one, and each logs one error. The medal row without a manager comes
    // back empty and adds none.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find briefing icon for booster Acceleration"),
                                          HasSubstr("Can't find briefing icon for booster Acceleration")));
}

}  // namespace
}  // namespace Game
