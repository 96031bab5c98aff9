/*
 * Checks how drop states choose, throw and list their collectables. Two tests open a supply crate
 * on a map and look at what lies there after a step; the others use a bare state or a static
 * function, since choosing entries, landing places and hint stacks needs no scene.
 */
#include "interactables/kinds/drops/drop_random_tap_resources_state.h"
#include "interactables/kinds/drops/drop_tap_resource_state.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

using Entry = AdditionalResourceDropSettingsWeighed;

class DropStatesTest : public MapKindTest {
protected:
    static Entry Weighed(EResourceType type, int weight) {
        Entry entry;
        entry.ResourceTemplate = Asset<Template>("objects/drops/pickup");
        entry.ResourceType = type;
        entry.Count = 1;
        entry.RandomWeight = weight;
        return entry;
    }
};

TEST_F(DropStatesTest, TheCrateScattersOneCollectableForEachEntryWhenItIsOpened) {
    StateController& crate = Spawn("objects/drops/supply_crate", 1);
    Step();
    // Entering the first state throws nothing by default; the drop waits for the interaction to
    // finish.
    EXPECT_TRUE(Lying().empty());

    crate.OnInteractionFinished(1);
    Step();

    EXPECT_EQ(Lying(), (std::vector{EResourceType::Wood, EResourceType::Food, EResourceType::Plank}));
    EXPECT_EQ(crate.GetCurrentStateIndex(), 1);
}

TEST_F(DropStatesTest, ADropOnEntryThrowsAtOnceAndMovesTheObjectOnInTheSameStep) {
    StateController& crate = Spawn("objects/drops/supply_crate", 1, [](SceneObject& object) {
        // The state may sit on an inactive child, hence the search through inactive ones. With the
        // flag set, the single step below does the whole work and no interaction is finished.
        object.GetComponentInChildren<DropTapResourceState>(Inactive::Include)->SpawnResourceOnEnterAndNextState = true;
    });
    Step();

    EXPECT_EQ(Lying().size(), 3);
    EXPECT_EQ(crate.GetCurrentStateIndex(), 1);
}

TEST_F(DropStatesTest, ARandomDropPicksEachEntryOnceAndHonoursWeightsOfZero) {
    DropRandomTapResourcesState state;
    // With weights 0 and 5 the first pick must be Food, so the order is certain although the drop
    // is random.
    state.ResourceDropSettings = {Weighed(EResourceType::Wood, 0), Weighed(EResourceType::Food, 5)};
    struct Case {
        int Count;
        std::vector<EResourceType> Picks;
    };
    // A count of 3 exceeds the two entries and gives both once, and so does -2. Wood comes last
    // despite its zero weight, as nothing else is left; a count of 1 stops at Food.
    for (const Case& c : {Case{3, {EResourceType::Food, EResourceType::Wood}},
                          Case{-2, {EResourceType::Food, EResourceType::Wood}}, Case{1, {EResourceType::Food}}}) {
        state.ResourcesDropCount = c.Count;
        std::vector<EResourceType> picked;
        for (const Entry& entry : state.Pick()) {
            picked.push_back(entry.ResourceType);
        }
        EXPECT_EQ(picked, c.Picks) << "count " << c.Count;
    }
}

TEST_F(DropStatesTest, TooFewLandingOffsetsFallBackToLeftRightDownForEveryPick) {
    DropRandomTapResourcesState state;
    state.ResourceDropEndPositions = {{2, 0, 0}, {3, 0, 0}};

    EXPECT_EQ(state.GetLanding(0, 2), (Vector3{2, 0, 0}));
    // Three picks need three offsets and only two are set, so the whole list is passed over, even
    // for index 0, which has an offset of its own.
    EXPECT_EQ(state.GetLanding(0, 3), (Vector3{-0.5f, 0, 0}));
    EXPECT_EQ(state.GetLanding(1, 3), (Vector3{0.5f, 0, 0}));
    EXPECT_EQ(state.GetLanding(2, 3), (Vector3{0, -0.5f, 0}));
}

TEST_F(DropStatesTest, TheCratesHintListsOneStackForEachEntry) {
    AdditionalResourceDropSettings wood;
    wood.ResourceType = EResourceType::Wood;
    wood.Count = 2;
    // Two equal entries of 2 wood stay two stacks of 2 and are not merged into one of 4.
    const ResourceStacks stacks = DropTapResourceState::GetFullResourceStack({wood, wood});

    ASSERT_EQ(stacks.size(), 2);
    EXPECT_EQ(stacks[1].ResourceCount, 2);
}

}  // namespace
}  // namespace Game::Fakes
