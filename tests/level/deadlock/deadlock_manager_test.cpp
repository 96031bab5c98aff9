/*
 * Sets up maps with a few fake objects that have costs and gifts, and checks when DeadlockManager
 * calls the level stuck and what it does about it. Some tests ask for a finding directly; others
 * let the game step and read the recorded DeadlockSignals. The current level goes into the save
 * before the map is loaded, and the map then gets a worker and a home before any object is added.
 */
#include "level/deadlock/deadlock_manager.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/moving_provider.h"
#include "level/deadlock/deadlock_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/i_resource_manager.h"
#include "save/save_manager.h"
#include "tests/map/level_map_test.h"

namespace Game {
namespace {

using namespace testing;
using Fakes::FakeTarget;

// A stack gives the count first and then the type.
const ResourceStacks TwoBones{{2, EResourceType::Bone}};

class DeadlockManagerTest : public Fakes::LevelMapTest {
protected:
    explicit DeadlockManagerTest(int level = 3) {
        Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(level);
        LoadLevel({"InteractableManagerInstaller", "DeadlockManagerInstaller"});
        AddWorker(0);
        AddHome(0);
    }

public:
    /// A registered object that waits for its cost and gives its gift.
    FakeTarget& Object(int wayPoint, ResourceStacks cost, ResourceStacks give = {}) {
        FakeTarget& target = AddTarget(wayPoint, std::move(cost));
        target.Balance.Give = std::move(give);
        // Fired last, so that a listener which looks at the target at once finds its cost and gift
        // in place.
        Bus().Fire(InteractableCreatedSignal{&target});
        return target;
    }

protected:
    static std::optional<DeadlockManager::Finding> Find() { return Get<DeadlockManager>().FindDeadlock(); }
    static int Count(EResourceType type) { return Get<IResourceManager>().GetResourceCount(type); }
};

TEST_F(DeadlockManagerTest, RescuesTheLastStuckObjectWithWhatItLacks) {
    const auto& deadlocks = Record<DeadlockSignal>();
    Object(1, {{1, EResourceType::Wheel}});
    FakeTarget& last = Object(2, TwoBones);
    // One of the two bones is in stock, so the rescue has to add 2 - 1 = 1.
    Get<IResourceManager>().Push({{1, EResourceType::Bone}});

    Step(70);
    // Exactly one signal in all these steps: once rescued, the object does not set off a second
    // rescue.
    ASSERT_THAT(deadlocks, SizeIs(1));
    EXPECT_EQ(deadlocks[0].DeadlockTarget, &last);
    EXPECT_EQ(deadlocks[0].ResourceType, EResourceType::Bone);
    EXPECT_EQ(deadlocks[0].Level, 3);
    // Only the shortfall comes in; then the object can be worked, and the level is not stuck any more.
    EXPECT_EQ(Count(EResourceType::Bone), 2);
    EXPECT_FALSE(Find());
    EXPECT_TRUE(HasLogged("DeadlockManager: Deadlock founded, can't provide resource Bone for target At2"));
}

/// A cart or creature that goes about the map by itself, and takes no part in tasks.
class FakeWanderer final : public Fakes::IdleInteractable, public IMovingProvider {
public:
    FakeWanderer() : IdleInteractable(false) {}
    bool IsTutorial() const override { return false; }
    void SetTargetPoint(Vector3 /*point*/) override {}
};

TEST_F(DeadlockManagerTest, AnObjectThatMovesOnItsOwnKeepsTheLevelGoing) {
    Object(2, TwoBones);
    // The map is stuck without the wanderer, so the change below can come only from it.
    ASSERT_TRUE(Find());

    FakeWanderer wanderer;
    Bus().Fire(InteractableCreatedSignal{&wanderer});
    EXPECT_FALSE(Find());
    // The wanderer lives on the stack and was announced by its address, so it is withdrawn before
    // it goes out of scope.
    Bus().Fire(InteractableDestroyedSignal{&wanderer});
}

TEST_F(DeadlockManagerTest, ALevelThatCanStillGoOnIsNotStuck) {
    struct Case {
        const char* Name;
        // The builders get the fixture as a DeadlockManagerTest&, through which this derived test
        // cannot call protected members; that is why Object() is public.
        std::function<void(DeadlockManagerTest&)> Build;
    };
    for (const Case& test : {
             Case{"only what never counts", [](DeadlockManagerTest& t) { t.Object(1, {{1, EResourceType::Potion}}); }},
             Case{"another object makes it",
                  [](DeadlockManagerTest& t) {
                      // The other object gives one bone where two are wanted. That a source exists
                      // is enough, even if one gift does not cover the cost.
                      t.Object(1, TwoBones);
                      t.Object(2, {}, {{1, EResourceType::Bone}});
                  }},
             Case{"what it lacks is made, and what nothing makes is in stock",
                  [](DeadlockManagerTest& t) {
                      t.Object(1, {{1, EResourceType::Food}, {2, EResourceType::Bone}});
                      // Still at work, and so no candidate itself, but it will give bones.
                      t.Object(2, {}, {{1, EResourceType::Bone}}).Interactable = false;
                      Get<IResourceManager>().Push({{1, EResourceType::Food}});
                  }},
             Case{"one object in stock",
                  [](DeadlockManagerTest& t) {
                      // Nothing makes the bones for this object, but the other one can be paid
                      // from stock, and one object that can be worked keeps the level going.
                      t.Object(1, TwoBones);
                      t.Object(2, {{1, EResourceType::Food}});
                      Get<IResourceManager>().Push({{1, EResourceType::Food}});
                  }},
         }) {
        // Every case gets a newly loaded map, so that the objects of the case before do not decide
        // its result.
        LoadLevel({"InteractableManagerInstaller", "DeadlockManagerInstaller"});
        AddWorker(0);
        AddHome(0);
        test.Build(*this);
        EXPECT_FALSE(Find()) << test.Name;
    }
}

class DeadlockOnTheFirstLevelTest : public DeadlockManagerTest {
protected:
    DeadlockOnTheFirstLevelTest() : DeadlockManagerTest(0) {}
};

TEST_F(DeadlockOnTheFirstLevelTest, NoRescueOnTheFirstLevel) {
    const auto& deadlocks = Record<DeadlockSignal>();
    Object(1, TwoBones);
    Bus().Fire(PathChangedSignal{});
    // The deadlock is still found on level 0; it is only the rescue that stays away. Without this
    // line, an empty record could also mean that nothing was stuck.
    ASSERT_TRUE(Find());

    // As many steps as bring the rescue on level 3 in the first test.
    Step(70);
    EXPECT_THAT(deadlocks, IsEmpty());
}

}  // namespace
}  // namespace Game
