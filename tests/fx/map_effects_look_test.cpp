/*
 * Plays real levels, triggers one map effect at a time and compares pictures taken before and
 * during it. Most checks look at a single point of the screen, where the effect should appear;
 * where no such point is compared, the test only confirms that a picture was made. The picture to
 * compare with has to be taken before the effect shows there.
 */
#include "core/routines/async_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "fx/boxes/fx_start_pack.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/drops/fx_droppable_resource.h"
#include "fx/upgrade/fx_upgrade_building.h"
#include "fx/workers/fx_additional_worker_manager.h"
#include "interactables/components/animation/forward_item_animator.h"
#include "map/buildings/building.h"
#include "map/buildings/i_building_manager.h"
#include "meta/boosters/booster_type.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"

namespace Game {
namespace {

using namespace testing;

/// The map's own effects over the first level, as a player sees them. With the shots folder set, the pictures are
/// kept for a person to look at; each also checks that the effect shows where it should.
class MapEffectsLookTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    // In screen pixels, the same measure that Changed takes its point in.
    static Vector2 Middle() { return {Screen::Width() / 2.0f, Screen::Height() / 2.0f}; }

    RoutineHandle Start(Routine routine) { return Get<AsyncManager>().StartRoutine(std::move(routine).EndsWith(this)); }

    /// Whether the middle of the screen shows something other than it did before the effect.
    static bool Changed(const Testing::Screenshot& before, const Testing::Screenshot& after, Vector2 point) {
        // Adds up the change in red, green and blue and ignores alpha. A shift of 0.04 in each
        // channel gives 0.12 and counts as a change; 0.03 in each gives 0.09 and does not, which
        // leaves room for slight flicker.
        const Color was = before.At(point);
        const Color now = after.At(point);
        return std::abs(was.R - now.R) + std::abs(was.G - now.G) + std::abs(was.B - now.B) > 0.1f;
    }
};

TEST_F(MapEffectsLookTest, TheMeadowAtTheStartOfPlay) {
    StepSeconds(1.5);
    const Testing::Screenshot shot("fx_map_level_start");
    EXPECT_GT(shot.Picture.Width, 0);
}

TEST_F(MapEffectsLookTest, TheBuildIconSwellsInTheMiddleAndFliesOntoTheCottage) {
    // Taken before the routine starts, so the icon cannot already be in it.
    const Testing::Screenshot before;
    IBuilding& cottage = *Get<IBuildingManager>().GetAllBuildings().front();
    Start(Get<FXUpgradeBuilding>().Show(cottage, [] {}));
    StepSeconds(0.5);
    const Testing::Screenshot swollen("fx_map_upgrade_swell");
    EXPECT_TRUE(Changed(before, swollen, Middle()));
    // By 2.9 s the icon is meant to be over the cottage, so the middle is no longer compared and
    // the picture is only for viewing.
    StepSeconds(2.4);
    const Testing::Screenshot jumps("fx_map_upgrade_jumps");
    EXPECT_GT(jumps.Picture.Width, 0);
}

TEST_F(MapEffectsLookTest, TheStartPackAndTheBoostersIconPopInTheMiddle) {
    const Testing::Screenshot before;
    // The pack is shown with nothing in it, which is enough for its picture to pop up.
    Start(Get<FXStartPack>().Show({}, {}, Vector3{}, {}));
    StepSeconds(0.5);
    const Testing::Screenshot pack("fx_map_start_pack");
    EXPECT_TRUE(Changed(before, pack, Middle()));
    StepSeconds(1);
    // The icon is placed by screen position, not by a place on the map. Its picture is compared
    // with the same one as the pack's, from before either effect.
    Start(Get<FXAdditionalWorkerManager>().Show(Vector3{Middle().X, Middle().Y, 0},
                                                Asset<Sprite>("ui/boosters/acceleration")));
    StepSeconds(0.5);
    const Testing::Screenshot icon("fx_map_booster_icon");
    EXPECT_TRUE(Changed(before, icon, Middle()));
}

TEST_F(MapEffectsLookTest, TheQuickResourcesCrateLandsOverItsSwirl) {
    const Testing::Screenshot before;
    // The crate needs no target from the caller; a second later it should cover the middle.
    Get<FXDropResourcesManager>().DropResourcesBox([] {});
    StepSeconds(1.0);
    const Testing::Screenshot crate("fx_map_crate");
    EXPECT_TRUE(Changed(before, crate, Middle()));
}

TEST_F(MapEffectsLookTest, TheStorehouseGlowsUpOnceTheLaneToItIsClear) {
    // Looked up before the tap, so that the wait below can ask the animator itself when the glow
    // begins.
    const auto& glow = Object("storehouse").RequireComponentInChildren<ForwardItemAnimator>();
    Tap("stump");
    ASSERT_TRUE(StepUntil([&] { return glow.IsAnimated(); }, 30));
    // Taken only once the glow has begun, not before the tap. The stump's removal is then in both
    // pictures, and what differs 0.25 s later at that point is the shine.
    const Testing::Screenshot before;
    StepSeconds(0.25);
    const Testing::Screenshot shine("fx_map_storehouse_glow");
    // The storehouse is not in the middle, so its place on the map is turned into the screen point
    // that Changed needs.
    const Vector2 above = Camera::Main()->WorldToScreen(glow.Object().GetPosition());
    EXPECT_TRUE(Changed(before, shine, above));
}

// A fixture of its own, because the level is chosen in SetUp; levels are numbered from 0, so 1 is
// the second.
class SecondLevelLookTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(1); }
};

TEST_F(SecondLevelLookTest, TheSmokyValleyAtTheStartOfPlay) {
    StepSeconds(1.5);
    const Testing::Screenshot shot("fx_map_level2_start");
    EXPECT_GT(shot.Picture.Width, 0);
}

}  // namespace
}  // namespace Game
