/*
 * Checks that an object has at most one aura, which loops until it is hidden or the level is won.
 * The tests compare two views: whether the aura manager has a record for the object, and how many
 * effects the effect player still holds.
 */
#include "fx/aura/fx_booster_aura_manager.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/player/fx_player.h"
#include "interactables/framework/providers/fx_settings_provider.h"
#include "level/states/game_manager.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

// A minimal target for an aura: effects are placed at the position of the object it sits on.
class Favoured final : public Component, public IFXSettingsProvider {
public:
    Vector3 GetFXPosition() const override { return Object().GetPosition(); }
};

const ComponentType<Favoured> favouredType;

class FXBoosterAuraManagerTest : public Fakes::GoalLevelTest {
protected:
    void SetUp() override { StartLevel({"type=event\nevent=never\ncount=1"}, {"bush", "tree"}); }

    Favoured& Favour(size_t index) const { return ObjectTagged(index).Object().AddComponent<Favoured>(); }
    static FXBoosterAuraManager& Auras() { return Get<FXBoosterAuraManager>(); }
    // Counts all effects of the player, not just auras, so the tests rely on nothing else playing
    // in this level.
    static size_t Live() { return Get<FXPlayer>().GetPlayables().size(); }
};

TEST_F(FXBoosterAuraManagerTest, AnAuraPlaysInFrontOfTheObjectUntilHiddenAndGoesBackToThePlayer) {
    Favoured& bush = Favour(0);
    bush.Object().SetPosition({1, 2, 0});
    Auras().Show(bush);
    Auras().Show(bush);
    ASSERT_EQ(Live(), 1);
    // The second Show added nothing, and the one effect stands at the object's x and y with z
    // moved from 0 to 2.
    EXPECT_EQ(Get<FXPlayer>().GetPlayables()[0]->Object().GetPosition(), (Vector3{1, 2, 2}));
    StepSeconds(2);
    EXPECT_EQ(Live(), 1) << "it loops";

    Auras().Hide(bush);
    Auras().Hide(bush);
    EXPECT_TRUE(StepUntil([] { return Live() == 0; }, 1));
    EXPECT_FALSE(Auras().HasAura(bush));
}

TEST_F(FXBoosterAuraManagerTest, TheWinStopsEveryAuraAndNoneShowsAfterIt) {
    Favoured& bush = Favour(0);
    Favoured& tree = Favour(1);
    Auras().Show(bush);
    Step();
    Get<GameManager>().ChangeState(GameState::Victory);
    EXPECT_FALSE(Auras().HasAura(bush));
    Auras().Show(tree);
    EXPECT_FALSE(Auras().HasAura(tree));
    // The record is dropped at once, but the effect itself gets up to a second to leave the
    // player.
    EXPECT_TRUE(StepUntil([] { return Live() == 0; }, 1));
    TakeErrors();
}

TEST_F(FXBoosterAuraManagerTest, NothingIsRecordedWhileTheEffectPlayerIsHidden) {
    Favoured& bush = Favour(0);
    Get<FXPlayer>().OnDevHideUI(true);
    Auras().Show(bush);
    EXPECT_FALSE(Auras().HasAura(bush));
    Get<FXPlayer>().OnDevHideUI(false);
    // Had the hidden call left a record, this one could pass for a repeat and show nothing.
    Auras().Show(bush);
    EXPECT_TRUE(Auras().HasAura(bush));
}

}  // namespace
}  // namespace Game
