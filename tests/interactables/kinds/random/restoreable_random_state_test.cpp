/*
 * Exercises random sources that draw one resource at a time, through a heap whose sets are written
 * by hand and a platform spawned from a test asset. A test spawns the object, reads the resource
 * on show, finishes a worker's take and steps the clock until the next draw can be read. Draws
 * follow a fixed opening first and weights afterwards, so the expected order holds without a
 * random seed. Signals are recorded before the takes that fire them. The later tests cover the
 * hint and the start pack, which changes one source's own numbers.
 */
#include "interactables/kinds/random/restoreable_random_state.h"

#include "interactables/kinds/random/restoreable_platform_random_state.h"
#include "map/interactables/interactable_signals.h"
#include "tests/interactables/kinds/map_kind_test.h"
#include "tests/interactables/kinds/recording_hint.h"

namespace Game::Fakes {
namespace {

class RestoreableRandomStateTest : public MapKindTest {
protected:
    /// The rubble heap with an opening of wood then stone, and only food to draw afterwards.
    RestoreableRandomState& Heap() {
        // The sets are replaced inside the spawn callback, before the step below and before a test
        // sees the heap. With a single weighted entry left after the opening, later draws can give
        // nothing but food.
        _heap = &Spawn("objects/random/rubble_heap", 1, [](SceneObject& heap) {
            heap.GetComponentInChildren<RestoreableRandomState>(Inactive::Include)->RandomSets = {
                {.StartSequence = {{2, EResourceType::Wood}, {1, EResourceType::Plank}},
                 .Resources = {{.Weight = 1, .ResourceStack = {3, EResourceType::Food}}}}};
        });
        Step();
        return Find<RestoreableRandomState>(*_heap);
    }

    /// A worker's take, as the pipeline finishes it.
    void Take() { _heap->OnInteractionFinished(1); }

    // The heap spawned last, null until Heap() has run, so Take() needs a Heap() call before it. A
    // second Heap() call redirects Take() to the new object.
    StateController* _heap = nullptr;
};

TEST(RandomPlatformSetIndexTest, PastTheListTheLastSetsTakeTurns) {
    for (const auto& [difficulty, set] :
         std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 2}}) {
        // With 3 sets of which the last 2 repeat, difficulties 0 to 2 pick their own set. From 3
        // on the answer cycles through sets 1 and 2: difficulty 5 gives 1 + (5 - 3) % 2 = 1.
        EXPECT_EQ(RestoreablePlatformRandomState::GetSetIndex(difficulty, 3, 2), set) << "difficulty " << difficulty;
    }
}

TEST_F(RestoreableRandomStateTest, TheOpeningsFirstEntryComesTwiceAndATakeReportsWhatWasTaken) {
    RestoreableRandomState& heap = Heap();
    const auto& collected = Record<DroppedResourcesCollectedSignal>();
    // Starts with the resource on show before the first take, so three takes leave four entries.
    std::vector<EResourceType> given{heap.GetCurrentResource().ResourceType};

    for (int take = 0; take < 3; ++take) {
        Take();
        StepSeconds(13);
        given.push_back(heap.GetCurrentResource().ResourceType);
    }

    EXPECT_EQ(given,
              (std::vector{EResourceType::Wood, EResourceType::Wood, EResourceType::Plank, EResourceType::Food}));
    ASSERT_EQ(collected.size(), 3);
    EXPECT_EQ(collected[0].DroppedResource.ResourceType, EResourceType::Wood);
    // The third take reports the plank it took, although the heap already shows food by the time
    // of this check.
    EXPECT_EQ(collected[2].DroppedResource.ResourceType, EResourceType::Plank);
}

TEST_F(RestoreableRandomStateTest, AFindNobodyComesForIsDrawnAnewSilentlyEachPeriod) {
    RestoreableRandomState& heap = Heap();
    ASSERT_EQ(heap.GetCurrentResource().ResourceType, EResourceType::Wood);

    StepSeconds(11);
    EXPECT_EQ(heap.GetCurrentResource().ResourceType, EResourceType::Wood);
    StepSeconds(2);
    EXPECT_TRUE(heap.IsReady());
    EXPECT_EQ(heap.GetCurrentResource().ResourceType, EResourceType::Wood);
    // Wood comes twice in the opening, so the type cannot reveal the first redraw. The plank, 11 +
    // 2 + 12 = 25 seconds in, shows that draws went on without a take.
    StepSeconds(12);
    EXPECT_EQ(heap.GetCurrentResource().ResourceType, EResourceType::Plank);
}

}  // namespace
}  // namespace Game::Fakes

namespace Game::Fakes {
namespace {

class RestoreablePlatformRandomStateTest : public MapKindTest {};

TEST_F(RestoreablePlatformRandomStateTest, OnceTimeWasEmittedInTheLevelItIsNeverDrawnAgain) {
    StateController& platform = Spawn("tests/random_platform", 1);
    Step();
    const auto& state = Find<RestoreablePlatformRandomState>(platform);
    std::vector<EResourceType> drawn;
    for (int take = 0; take < 24; ++take) {
        // Read before the take is finished, so the list holds what each take was offered.
        drawn.push_back(state.GetCurrentResource().ResourceType);
        platform.OnInteractionFinished(1);
        StepSeconds(1.2);
    }

    const auto firstTime = std::ranges::find(drawn, EResourceType::Time);
    ASSERT_NE(firstTime, drawn.end()) << "a fair draw gives time within 24 tries";
    // The count starts at the first time resource and includes it, so 1 means that none followed.
    EXPECT_EQ(std::count(firstTime, drawn.end(), EResourceType::Time), 1);
}

TEST_F(RestoreablePlatformRandomStateTest, AStartPackMarksThePlatformAsCarryingTheAddition) {
    StateController& platform = Spawn("tests/random_platform", 1);
    Step();
    auto& state = Find<RestoreablePlatformRandomState>(platform);

    state.AppliedBooster({.BoosterType = BoosterType::StartPack, .Resources = {{2, EResourceType::Food}}});
    EXPECT_TRUE(state.IsAdditionalResources());
}

TEST_F(RestoreablePlatformRandomStateTest, ARepeatCountBelowOneIsRefusedWhenTheSourceIsLoaded) {
    EXPECT_ANY_THROW(Spawn("tests/random_platform", 1, [](SceneObject& object) {
        object.GetComponentInChildren<RestoreablePlatformRandomState>(Inactive::Include)->LatestSetCountToRepeat = 0;
    }));
    TakeErrors();
}

}  // namespace
}  // namespace Game::Fakes

namespace Game::Fakes {
namespace {

TEST_F(RestoreableRandomStateTest, AHintWithoutCostStillSaysItGivesAndAsksWhat) {
    RecordingHint hint;
    Heap().OnHintShown(hint);
    EXPECT_EQ(hint.Type, UIHint::UIHintType::Give);
    // The recorder counts rows of every kind alike, so this proves that there is one row, not
    // which kind it is.
    EXPECT_EQ(hint.Rows, 1);
}

TEST_F(RestoreableRandomStateTest, AStartPackRaisesTheCountsOfOneSourceOnlyForTheRestOfTheLevel) {
    RestoreableRandomState& boosted = Heap();
    RestoreableRandomState& other = Heap();

    boosted.AppliedBooster({.BoosterType = BoosterType::StartPack, .Resources = {{5, EResourceType::Food}}});

    // The pack's 5 food is added to the stack of 3. The second heap comes from the same asset and
    // keeps its 3, so the change must not reach data shared between sources.
    EXPECT_EQ(boosted.RandomSets[0].Resources[0].ResourceStack.ResourceCount, 8);
    EXPECT_EQ(other.RandomSets[0].Resources[0].ResourceStack.ResourceCount, 3);
}

}  // namespace
}  // namespace Game::Fakes
