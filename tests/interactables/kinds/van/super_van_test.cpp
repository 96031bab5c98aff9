#include "interactables/kinds/van/super_van.h"

#include "config/experiments/ab_test.h"
#include "config/experiments/ab_test_manager.h"
#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

class SuperVanTest : public MapKindTest {
protected:
    SuperVanTest() {
        // The booster rework has the van only arrive; these deliveries are the van's without it.
        if (const auto rework = Get<ABTestManager>().GetRunningTest("BoostersRework")) {
            rework->Toggle(false, GetContainer());
        }
        _home = &Spawn("tests/van_home", 1);
        Step();
    }

    /// The player taps every collectable.
    static void CollectAll() {
        for (ResourceTapState* tap : Scenes::FindComponents<ResourceTapState>()) {
            tap->Object().GetParent()->RequireComponent<StateController>().OnInteractionFinished(1);
        }
    }

    StateController* _home = nullptr;
};

TEST_F(SuperVanTest, TheVanDeliversRightAfterItArrivesAndWaitsForEveryCollectableBeforeTheNextCycle) {
    const auto& van = Find<SuperVan>(*_home);
    StepSeconds(3);
    EXPECT_EQ(Lying(), (std::vector<EResourceType>(2, EResourceType::Wood)));
    EXPECT_EQ(van.GetCurrentAnimationIndex(), 1);

    // Uncollected, the delivery holds the van.
    StepSeconds(12);
    EXPECT_EQ(Lying().size(), 2);

    CollectAll();
    StepSeconds(1);
    EXPECT_TRUE(Lying().empty());
    StepSeconds(4);
    EXPECT_NE(van.GetCurrentAnimationIndex(), 1);
    StepSeconds(8);
    EXPECT_EQ(Lying(), (std::vector<EResourceType>(2, EResourceType::Food)));
}

// The rework changes only what the booster brings: a van that a level parks by its own road still delivers under it.
TEST_F(SuperVanTest, UnderTheBoosterReworkALevelsOwnVanStillDelivers) {
    const auto rework = Get<ABTestManager>().GetRunningTest("BoostersRework");
    ASSERT_NE(rework, nullptr);
    rework->Toggle(true, GetContainer());
    auto& parked = Spawn("objects/van/supply_van", 3);
    StepSeconds(3);
    EXPECT_EQ(Lying().size(), 4) << "the level's van delivered beside the home's";
    EXPECT_EQ(Find<SuperVan>(parked).GetCurrentAnimationIndex(), 1);
}

}  // namespace
}  // namespace Game::Fakes
