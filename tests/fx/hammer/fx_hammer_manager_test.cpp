/*
 * Shows, swings and hides hammers over a stand-alone object and compares the pool's active count
 * and the landing callback with the time stepped. A hammer must be shown before it can swing, and
 * it goes back to the pool when the swing lands or when it is hidden.
 */
#include "fx/hammer/fx_hammer_manager.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

// The least a hammer can be shown over. It ignores the bonus calls, so a landing is seen only
// through the callback given to Apply; its icon position is always two units above the object.
class Struck final : public Component, public IHammerBonusProvider {
public:
    bool IsAvailableBonus() const override { return true; }
    void ApplyHammerBonus(float /*multiplier*/) override {}
    void SetApplyingBonus(bool /*applying*/) override {}
    Vector3 GetHammerBonusIconPosition() const override { return Object().GetPosition() + Vector3(0, 2, 0); }
    SceneObject* GetSceneObject() const override { return &Object(); }
};

const ComponentType<Struck> struckType;

class FXHammerManagerTest : public Fakes::GoalLevelTest {
protected:
    void SetUp() override { StartLevel({"type=event\nevent=never\ncount=1"}, {"rock"}); }

    // Placed beside the level's own rock, under the same parent, so it belongs to the level's
    // objects.
    Struck& AddStruck(const std::string& name) const {
        return SceneObject::Create(name, ObjectTagged(0).Object().GetParent()).AddComponent<Struck>();
    }

    static FXHammerManager& Hammers() { return Get<FXHammerManager>(); }
    static int Out() { return Get<FXHammerManager::HammerPool>().GetActiveCount(); }
};

TEST_F(FXHammerManagerTest, OneHammerAnObjectWhoseSwingLandsOnceAfterSixTenthsAndLeavesItUpright) {
    Struck& rock = AddStruck("struck");
    rock.Object().SetPosition({1, 1, 0});
    Hammers().Show(rock);
    // Showing twice must not take a second hammer from the pool.
    Hammers().Show(rock);
    EXPECT_EQ(Out(), 1);
    StepSeconds(0.1);
    int landed = 0;
    Hammers().Apply(rock, [&] { ++landed; });

    // The checks at 0.55 s and 0.65 s enclose the swing's 0.6 s.
    StepSeconds(0.55);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(Hammers().HasHammer(rock));
    StepSeconds(0.1);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(Hammers().HasHammer(rock));
    EXPECT_EQ(Out(), 0);
    // Time for a second, mistaken landing to show itself.
    StepSeconds(0.5);
    EXPECT_EQ(landed, 1);

    // The hammer that goes back was turned by the swing; the next one over the object stands upright.
    Hammers().Show(rock);
    EXPECT_EQ(Out(), 1);
    StepSeconds(0.4);
    Hammers().Hide(rock);
    EXPECT_EQ(Out(), 0);
}

TEST_F(FXHammerManagerTest, ASwingWithoutAHammerDoesNothingAndCallsNothing) {
    Struck& rock = AddStruck("struck");
    Hammers().Show(rock);
    Hammers().Hide(rock);
    bool landed = false;
    // The callback is dropped rather than run at once, so a caller cannot rely on it unless a
    // hammer is showing.
    Hammers().Apply(rock, [&] { landed = true; });
    StepSeconds(1);
    EXPECT_FALSE(landed);
    EXPECT_EQ(Out(), 0);
}

}  // namespace
}  // namespace Game
