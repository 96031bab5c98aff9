/*
 * Presses buttons and levers and checks how the gate, rune stones, bridge, shutter and wall that
 * depend on them react. The parts stand together in one yard template and are found by name, and a
 * press is either a finished interaction or the lever's own press signal, so no worker has to
 * walk. The last test spawns a rubble heap of its own and follows its fading through the tint of
 * its material.
 */
#include <gmock/gmock.h>

#include "engine/animation/figure_player.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "interactables/kinds/gates/rune_stones_controller.h"
#include "level/states/game_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

class ButtonGatesTest : public Testing::KindTest {
protected:
    // Replaces the empty level of the base fixture with one that has a single way point, index 0,
    // to which the rune stones attach. The yard comes after the load so that it belongs to the new
    // scene, and the step lets its objects start.
    ButtonGatesTest() {
        LoadLevel({{4, 4}}, {}, {"CancelButtonInstaller"});
        _yard = &Instantiate(Asset<Template>("objects/test/gate_yard"));
        Step();
    }

    template <class Controller = StateController>
    Controller& Part(std::string_view name) const {
        return _yard->Find(name)->RequireComponent<Controller>();
    }
    /// A worker's finished press.
    void Press(std::string_view button) const { Part(button).OnInteractionFinished(1); }
    int Current(std::string_view name) const { return Part(name).GetCurrentStateIndex(); }
    // The clip tells how the order stands: "1" after one right press, "3" after two and "5" after
    // all three; "4" after a wrong first press and "2" after a wrong second one.
    std::string Runes() const { return Part<RuneStonesController>("runes").SkeletalAnimation->GetClipName(); }

    SceneObject* _yard = nullptr;
};

TEST_F(ButtonGatesTest, TheGateOpensAtTheThirdPressInAnyOrderAndSinksALayer) {
    // Has to be read before the third press, since opening lowers the layer by one.
    const auto layer = Part("gate").Layer;
    Press("c");
    Press("a");
    EXPECT_EQ(Current("gate"), 0);
    EXPECT_EQ(Current("a"), 1) << "a counted button stays down";

    Press("b");
    EXPECT_EQ(Current("gate"), 1);
    EXPECT_EQ(static_cast<int>(Part("gate").Layer), static_cast<int>(layer) - 1);
    EXPECT_EQ(Current("bare_gate"), 1) << "a gate without buttons opens at once";
}

TEST_F(ButtonGatesTest, AWrongRuneResetsThemAllAndTheRightOrderOpensTheWay) {
    auto& runes = Part<RuneStonesController>("runes");
    WayPoint& point = *Get<IPathGraph>().GetWayPoint(0);
    ASSERT_TRUE(point.IsAttached(runes.Object()));
    Press("moon");
    EXPECT_EQ(Runes(), "4") << "a first press on the second";
    EXPECT_EQ(Current("moon"), 0);

    Press("sun");
    EXPECT_EQ(Runes(), "1");
    // The star is third in the order, so pressing it straight after the sun skips the moon. The
    // sun's progress is lost as well, and the order starts again from the sun.
    Press("star");
    EXPECT_EQ(Runes(), "2");
    EXPECT_EQ(Current("sun"), 0) << "every button comes up again";
    EXPECT_EQ(runes.GetCurrentButton(), &Part<ButtonController>("sun"));

    const auto layer = runes.Layer;
    Press("sun");
    Press("moon");
    EXPECT_EQ(Runes(), "3");
    EXPECT_EQ(runes.GetRestButtons(), std::vector{&Part<ButtonController>("star")});
    Press("star");
    EXPECT_EQ(Runes(), "5");
    EXPECT_TRUE(runes.IsFinished());
    // Finishing shows in the detached way point, the disabled collider and the layer two lower,
    // but not in the state index, which stays 0. Code that needs to know must ask IsFinished.
    EXPECT_FALSE(point.IsAttached(runes.Object()));
    EXPECT_EQ(static_cast<int>(runes.Layer), static_cast<int>(layer) - 2);
    EXPECT_FALSE(runes.Object().GetComponentInChildren<Collider>(Inactive::Include)->IsEnabled());
    EXPECT_EQ(runes.GetCurrentStateIndex(), 0) << "it keeps its state";
}

TEST_F(ButtonGatesTest, TheBridgeLowersOnceBothLeversAreThrown) {
    Press("left");
    EXPECT_EQ(Current("bridge"), 0);
    Press("right");
    EXPECT_EQ(Current("bridge"), 1);
}

TEST_F(ButtonGatesTest, TheShutterStandsUpOnlyWhileItsLeverIsHeld) {
    auto& lever = Part<ClampedButtonController>("hold");
    // Press and Cancel are told directly, in place of a worker taking and leaving the lever. The
    // shutter follows both and does not stay up after the cancel.
    lever.Press.Tell(lever);
    EXPECT_EQ(Current("shutter"), 1);
    lever.Cancel.Tell(lever);
    EXPECT_EQ(Current("shutter"), 0);
}

TEST_F(ButtonGatesTest, TheWallStandsInItsRubbleASecondThenFadesAndGoes) {
    StateController& wall = Part("wall");
    Press("knock");
    ASSERT_EQ(wall.GetCurrentStateIndex(), 1);
    // The two steps bracket the end: the wall still exists 1.4 s after the knock and is gone by
    // 1.7 s.
    StepSeconds(1.4);
    EXPECT_FALSE(wall.IsDestroyed());
    StepSeconds(0.3);
    EXPECT_TRUE(wall.IsDestroyed());
}

// With the default times it stands opaque for a second, then drops to about a third and fades out; the timer runs in
// every game state.
TEST_F(ButtonGatesTest, ClearedRubbleFadesAwayOnItsLastState) {
    StateController& rubble = Spawn("objects/gates/rubble_heap", {6, 0});
    // Taken by reference, so each call of alpha() reads the tint of that moment.
    const auto& stones = rubble.Object().Find("Cleared/Body")->RequireComponent<SpriteRenderer>().Material;
    const auto alpha = [&stones] { return stones.GetColor(MaterialAnimator::Tint).A; };
    Get<GameManager>().ChangeState(GameState::GameOver);
    rubble.OnInteractionFinished(1);
    ASSERT_EQ(rubble.GetCurrentStateIndex(), 1);
    // The checks fall at 0.9 s, still opaque; 1.1 s, near 0.3; 1.4 s, under 0.15 but still there;
    // and 1.7 s, gone.
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(alpha(), 1);
    StepSeconds(0.2);
    EXPECT_NEAR(alpha(), 0.3f, 0.1f);
    StepSeconds(0.3);
    EXPECT_LT(alpha(), 0.15f);
    EXPECT_FALSE(rubble.IsDestroyed());
    StepSeconds(0.3);
    EXPECT_TRUE(rubble.IsDestroyed());
}

}  // namespace
}  // namespace Game
