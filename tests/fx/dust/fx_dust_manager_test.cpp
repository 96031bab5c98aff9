/*
 * Shows and hides dust behind one map object and checks, through the pool and the manager, that
 * repeated calls neither add a second cloud nor fail.
 */
#include "fx/dust/fx_dust_manager.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

class FXDustManagerTest : public Fakes::GoalLevelTest {
protected:
    void SetUp() override { StartLevel({"type=event\nevent=never\ncount=1"}, {"house"}); }

    static int Out() { return Get<FXDust::Pool>().GetActiveCount(); }
};

TEST_F(FXDustManagerTest, DustBillowsBehindTheObjectUntilItIsHiddenOneCloudAnObject) {
    auto& dusts = Get<FXDustManager>();
    SceneObject& house = ObjectTagged(0).Object();
    house.SetPosition({3, -1, 0});
    dusts.Show(house);
    // The second call must find the cloud already there, so the pool still has one out.
    dusts.Show(house);
    EXPECT_EQ(Out(), 1);
    StepSeconds(1);
    ASSERT_TRUE(dusts.HasDust(house));

    int particles = 0;
    // The search starts at the house's parent, as the cloud need not be a child of the house. It
    // shares the house's x and y, with z at 10 instead of 0.
    for (const FXDust* dust : house.GetParent()->GetComponentsInChildren<FXDust>()) {
        EXPECT_EQ(dust->Object().GetPosition(), (Vector3{3, -1, 10})) << "behind the object";
        particles += dust->GetParticleSystem().GetParticleCount();
    }
    EXPECT_GT(particles, 0);

    dusts.Hide(house);
    // Hiding an object that has no dust left is allowed and changes nothing.
    dusts.Hide(house);
    EXPECT_EQ(Out(), 0);
    EXPECT_FALSE(dusts.HasDust(house));
}

}  // namespace
}  // namespace Game
