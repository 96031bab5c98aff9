/*
 * Checks the store of boosters won for particular levels, and the handler that stages them when a
 * level starts. The store keeps pairs of booster and level, announces its changes and can adopt a
 * saved record. The handler takes the pairs for the coming level, collects boosters as they are
 * applied, and on the stop signal runs its continuation and empties the store.
 */
#include "meta/boosters/booster_promo_handler.h"

#include <algorithm>

#include "meta/boosters/booster_handler.h"
#include "meta/boosters/booster_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class BoosterPromoHandlerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadProject();
    }

    static BoosterPromoHandler& Promos() { return Get<BoosterPromoHandler>(); }
};

TEST_F(BoosterPromoHandlerTest, PairsAreFoundByLevelInTheOrderTheyWereWon) {
    const auto& updates = Record<PromoBoosterUpdatedSignal>();
    Promos().SetPromoBooster(BoosterType::Acceleration, 7);
    Promos().SetPromoBooster(BoosterType::ProductionVan, 6);
    Promos().SetPromoBooster(BoosterType::SuperWorker, 7);
    // The same pair is stored twice on purpose: a booster won twice for one level counts twice.
    Promos().SetPromoBooster(BoosterType::SuperWorker, 7);

    EXPECT_THAT(Promos().GetPromoBoosters(7),
                ElementsAre(BoosterType::Acceleration, BoosterType::SuperWorker, BoosterType::SuperWorker));
    EXPECT_TRUE(Promos().CheckPromoBooster(6));
    EXPECT_FALSE(Promos().CheckPromoBooster(BoosterType::SuperWorker, 6));

    // Removes a single matching pair, so one of the two SuperWorker entries stays.
    Promos().RemovePromoBooster(BoosterType::SuperWorker, 7);
    Promos().RemovePromoBooster(BoosterType::QuickResources, 7);
    EXPECT_THAT(Promos().GetPromoBoosters(7), ElementsAre(BoosterType::Acceleration, BoosterType::SuperWorker));
    // Four additions and one removal make five; removing QuickResources, which was not there,
    // announces nothing.
    EXPECT_EQ(updates.size(), 5);
}

TEST_F(BoosterPromoHandlerTest, ASavedRecordIsAdoptedOnlyWhenHandedInAndAMissingListIsEmpty) {
    Promos().SetPromoBooster(BoosterType::Acceleration, 3);
    // No record at all leaves the current pairs alone, while a record without a list, as below,
    // replaces them with nothing.
    Promos().SetSettings(std::nullopt);
    EXPECT_TRUE(Promos().CheckPromoBooster(3));

    Promos().SetSettings(BoosterPromoSettings{});
    EXPECT_TRUE(Promos().IsEmptyPromoBoosters());
}

TEST_F(BoosterPromoHandlerTest, ThePhaseStagesTheWonBoostersAndForgetsThemWhenItEnds) {
    Promos().SetPromoBooster(BoosterType::QuickResources, 5);
    BoosterHandler& handler = Get<BoosterHandler>();
    const auto& starts = Record<BoostersStartAppliedSignal>();
    const auto& achievements = Record<AchievementEventSignal>();
    int continued = 0;

    // Level 4 picks up the pair stored for 5, one above the number passed.
    handler.Start(4, [&] {
        ++continued;
        // The continuation clears the handler from within the handler's own call, so that nesting
        // has to work.
        handler.Clear();
    });
    ASSERT_THAT(starts, SizeIs(1));
    // A reference to the list behind the signal's pointer, so it shows boosters added after the
    // signal was fired.
    const std::vector<BoosterType>& staged = *starts[0].ListBoosterType;
    Bus().Fire(BoosterAppliedSignal{BoosterType::Acceleration});
    // QuickResources is already staged as a won booster, so applying it adds no second entry and
    // it keeps its place at the front.
    Bus().Fire(BoosterAppliedSignal{BoosterType::QuickResources});
    Bus().Fire(BoosterAppliedSignal{BoosterType::SuperWorker});
    EXPECT_THAT(staged, ElementsAre(BoosterType::QuickResources, BoosterType::Acceleration, BoosterType::SuperWorker));
    // Each booster counts for the achievements too; the three together count once.
    EXPECT_EQ(std::ranges::count(achievements, EAchievementEventType::AllBoostersUsedSimultaneously,
                                 &AchievementEventSignal::EventType),
              1);

    Bus().Fire(BoostersStopAppliedSignal{});
    // A repeated stop finds nothing left to continue, so the count stays at 1.
    Bus().Fire(BoostersStopAppliedSignal{});
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(Promos().IsEmptyPromoBoosters());
    const auto saved = Get<ISaveManager>().GetActiveStorage().GetBoosterPromoHandlerSettings();
    // The saved list must be present and empty, which differs from a list that was never written.
    ASSERT_TRUE(saved && saved->promoBoosters);
    EXPECT_THAT(*saved->promoBoosters, IsEmpty());
}

}  // namespace
}  // namespace Game
