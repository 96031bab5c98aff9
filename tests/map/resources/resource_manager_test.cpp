/*
 * Drives the level's resource stock through its public calls and checks amounts, tallies and
 * signals together. Deliveries of the level settings and direct pushes fill the stock, while pops
 * drain it. The fixture records change signals from its construction on, so a test that needs the
 * signals of one step subtracts the count it saw before.
 */
#include "map/resources/resource_manager.h"

#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "map/resources/resource_changed_signal.h"
#include "tests/map/level_map_test.h"

namespace Game {
namespace {

using namespace testing;

class ResourceManagerTest : public Fakes::LevelMapTest {
protected:
    ResourceManager& _stock = Get<ResourceManager>();
    const std::vector<ResourceChangedSignal>& _changes = Record<ResourceChangedSignal>();
};

TEST_F(ResourceManagerTest, EachDeliveryOfTheLevelsSettingsBringsItsStartResources) {
    LevelSettings record{.ResourcesOnStart = {{2, EResourceType::Food}, {1, EResourceType::Wood}}};
    Get<LevelSettingsManager>().OnLevelSettingsLoaded(&record);
    Get<LevelSettingsManager>().OnLevelSettingsLoaded(&record);
    // Deliveries add up instead of replacing: 2 + 2 Food and 1 + 1 Wood.
    EXPECT_EQ(_stock.GetStack(), (ResourceStacks{{4, EResourceType::Food}, {2, EResourceType::Wood}}));
    EXPECT_EQ(_stock.GetCollected(), _stock.GetStack());
    EXPECT_EQ(_changes.size(), 2);

    // A level that starts after the settings came takes them at once.
    LoadLevel();
    // The manager is fetched again instead of read through _stock, which was bound before
    // LoadLevel. It holds one delivery, 2 Food and not 4 + 2.
    EXPECT_EQ(Get<ResourceManager>().GetStack(), (ResourceStacks{{2, EResourceType::Food}, {1, EResourceType::Wood}}));
}

TEST_F(ResourceManagerTest, AddsAndTakesStackByStackWithOneSignalForEachMove) {
    // Two stacks of one type in a single push merge to 2 + 3 = 5 and raise one signal, not two.
    _stock.Push({{2, EResourceType::Wood}, {3, EResourceType::Wood}});
    EXPECT_EQ(_stock.GetResourceCount(EResourceType::Wood), 5);
    EXPECT_EQ(_changes.size(), 1);

    _stock.Push({{0, EResourceType::Food}});
    _stock.Push({});
    EXPECT_EQ(_changes.size(), 1);
    // A push of zero is silent but still leaves an entry of 0 Food behind; an empty push leaves
    // nothing.
    EXPECT_EQ(_stock.GetStack(), (ResourceStacks{{5, EResourceType::Wood}, {0, EResourceType::Food}}));

    // The stock has no floor; the tallies count what moved.
    _stock.Push({{1, EResourceType::Food}});
    _stock.Pop({{4, EResourceType::Food}});
    // Food goes 0 + 1 - 4 = -3. The spent tally counts the full 4 although 1 was there, and the
    // collected tally keeps its 1.
    EXPECT_EQ(_stock.GetResourceCount(EResourceType::Food), -3);
    EXPECT_EQ(_stock.GetSpended(), (ResourceStacks{{4, EResourceType::Food}}));
    EXPECT_EQ(_stock.GetCollected(), (ResourceStacks{{5, EResourceType::Wood}, {1, EResourceType::Food}}));
    EXPECT_EQ(_changes.size(), 3);
}

TEST_F(ResourceManagerTest, AnswersWhatIsCoveredAndWhatIsShort) {
    _stock.Push({{1, EResourceType::Food}, {5, EResourceType::Wood}});
    const ResourceStacks cost{{4, EResourceType::Food}, {1, EResourceType::Wood}};

    // Food lacks 4 - 1 = 3; Wood is covered, 5 against 1, and is left out of the answer.
    EXPECT_EQ(_stock.GetNotEnoughResources(cost), (ResourceStacks{{3, EResourceType::Food}}));
    EXPECT_EQ(_stock.GetNecessaryResourceStackToComplete(cost), (ResourceStacks{{3, EResourceType::Food}}));
    // The cost only picks the types here; the amounts returned are those in stock.
    EXPECT_EQ(_stock.GetResources(cost), (ResourceStacks{{1, EResourceType::Food}, {5, EResourceType::Wood}}));
    EXPECT_FALSE(_stock.HasResources(cost));
    EXPECT_TRUE(_stock.HasResources(ResourceStacks{}));
    EXPECT_FALSE(_stock.HasNonzeroResources({}));
    // One type in stock is enough, and the amounts asked for do not matter: Bone is missing and 1
    // Food is less than 9.
    EXPECT_TRUE(_stock.HasNonzeroResources({{9, EResourceType::Bone}, {9, EResourceType::Food}}));
    EXPECT_TRUE(_stock.HasResources(std::vector{EResourceType::Food, EResourceType::Wood}));
    EXPECT_FALSE(_stock.HasResources(std::vector{EResourceType::Bone}));

    // TryPop takes everything or nothing, so the covered Wood does not go and Food stays at 1.
    EXPECT_FALSE(_stock.TryPop(cost));
    EXPECT_EQ(_stock.GetResourceCount(EResourceType::Food), 1);
    EXPECT_TRUE(_stock.TryPop({{1, EResourceType::Food}}));
    EXPECT_EQ(_stock.GetResourceCount(EResourceType::Food), 0);
}

TEST_F(ResourceManagerTest, TheWinTakesTheStockUnitByUnitAndLeavesTheMetaResources) {
    _stock.Push({{3, EResourceType::Food}, {2, EResourceType::HardGem}, {-1, EResourceType::Wood}});
    const size_t before = _changes.size();

    _stock.PopAllNoMetaResources();

    // Three units of Food give three signals. HardGem stays as a meta resource, and the negative
    // Wood has nothing to take.
    EXPECT_EQ(_changes.size() - before, 3);
    EXPECT_EQ(_stock.GetStack(),
              (ResourceStacks{{0, EResourceType::Food}, {2, EResourceType::HardGem}, {-1, EResourceType::Wood}}));
}

}  // namespace
}  // namespace Game
