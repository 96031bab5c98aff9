/*
 * Steps a played level through the resource crate, its swirl and the start pack, and checks at set
 * moments what is showing and which callbacks have come. One path goes through
 * FXDropResourcesManager to the crate and swirl that sit on the game canvas; another builds the
 * map versions from templates and enables them directly. Game time moves by Step and StepSeconds,
 * so each check depends on the sum of the steps before it. Callbacks count into locals captured by
 * reference, which tells a callback that came once from one that came twice or not at all.
 */
#include "fx/boxes/quick_resources_box.h"

#include "core/routines/async_manager.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/boxes/fx_quick_resources_box.h"
#include "fx/boxes/fx_start_pack.h"
#include "fx/boxes/fx_swirl_effect.h"
#include "fx/boxes/fx_swirl_image_effect.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/drops/fx_droppable_resource.h"
#include "tests/level/authoring/level_test.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {
namespace {

using namespace testing;

class QuickResourcesBoxTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    static SceneObject& Holder() { return *Get<UIGameCanvas>().Object().Find("FXQuickResourcesBox"); }
    static FXQuickResourcesBox& Box() { return Holder().RequireComponentInChildren<FXQuickResourcesBox>(); }
    static FXSwirlImageEffect& Swirl() { return Holder().RequireComponentInChildren<FXSwirlImageEffect>(); }
};

TEST_F(QuickResourcesBoxTest, TheCrateHandsOverAsItLandsAndHidesWhenItsClipEndsAfterTheSwirl) {
    const auto& sounds = Record<BonusAudioPlaySignal>();
    int landed = 0;
    Get<FXDropResourcesManager>().DropResourcesBox([&] { ++landed; });
    Step();
    EXPECT_TRUE(Box().Object().IsActiveSelf());
    EXPECT_TRUE(Swirl().Object().IsActiveSelf());
    ASSERT_THAT(sounds, SizeIs(1));
    EXPECT_EQ(sounds[0].BonusType, BonusType::QuickResources);
    EXPECT_FALSE(sounds[0].IsIgnorePause);

    // The landing is bracketed: nothing at about 1.1 s, handed over by about 1.25 s.
    StepSeconds(1.1);
    EXPECT_EQ(landed, 0);
    EXPECT_GT(Swirl().GetPower(), 0.2f);
    StepSeconds(0.15);
    EXPECT_EQ(landed, 1);
    StepSeconds(0.2);
    EXPECT_FALSE(Swirl().Object().IsActiveSelf()) << "the swirl lasts its time and 0.2 s";
    EXPECT_FLOAT_EQ(Swirl().GetPower(), 0);
    EXPECT_TRUE(Box().Object().IsActiveSelf()) << "the crate stays until its clip ends";
    StepSeconds(0.5);
    EXPECT_FALSE(Box().Object().IsActiveSelf());
    // Read again after the clip has ended, to show that hiding the crate does not call the
    // callback a second time.
    EXPECT_EQ(landed, 1);
}

TEST_F(QuickResourcesBoxTest, TheMapsCrateAndSwirlBehaveAsTheCanvasTwins) {
    const QuickResourcesBox::BoxFactory factory(GetContainer(), Asset<Template>("fx/boxes/quick_resources_box_map"));
    QuickResourcesBox& crate = factory.Create();
    auto& swirl = GetContainer()
                      .Instantiate(Asset<Template>("fx/boxes/swirl_map"), {.Parent = &Level()})
                      .RequireComponent<FXSwirlEffect>();
    // A fresh swirl already has a power of 0.2 and a finished one has 0, so zero marks the end and
    // not the initial state.
    EXPECT_FLOAT_EQ(swirl.GetPower(), 0.2f);
    int landed = 0;
    crate.Enable({1, 1, 0}, [&] { ++landed; });
    // Nothing links the two here, so the swirl gets its own time. With 1.2 s and the 0.2 s tail it
    // ends near 1.4 s, between the checks at 1.25 s and 1.45 s.
    swirl.Enable({1, 1, 0}, 1.2f);
    StepSeconds(1.25);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(swirl.Object().IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(swirl.Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(swirl.GetPower(), 0);
    EXPECT_TRUE(crate.Object().IsActiveSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(crate.Object().IsActiveSelf());
}

TEST_F(QuickResourcesBoxTest, TheStartPackPopsForASecondWhateverItIsGiven) {
    int called = 0;
    const RoutineHandle pop = Get<AsyncManager>().StartRoutine(
        Get<FXStartPack>()
            .Show({{5, EResourceType::Food}}, {EResourceType::Food}, {1, 1, 0}, [&](EResourceType) { ++called; })
            .EndsWith(this));
    Step();
    // A stack of 5 still takes a single icon from the pool.
    EXPECT_EQ(Get<FXDroppableResource::Pool>().GetOutCount(), 1);
    // The waits straddle one second: about 0.9 s, still running, then about 1.1 s, done with the
    // icon returned.
    StepSeconds(0.9);
    EXPECT_FALSE(pop.IsDone());
    StepSeconds(0.2);
    EXPECT_TRUE(pop.IsDone());
    EXPECT_EQ(Get<FXDroppableResource::Pool>().GetOutCount(), 0);
    EXPECT_EQ(called, 0);
}

TEST_F(QuickResourcesBoxTest, LeavingTheLevelWhileTheCrateDropsIsClean) {
    int landed = 0;
    Get<FXDropResourcesManager>().DropResourcesBox([&] { ++landed; });
    Get<AsyncManager>().StartRoutine(Get<FXStartPack>().Show({}, {}, {}, {}).EndsWith(this));
    // Half a second is well before the landing, and the 2 s after the scene change run well past
    // it, so a count of 0 shows that the callback went with the level.
    StepSeconds(0.5);
    Scenes::Load("empty");
    StepSeconds(2);
    EXPECT_EQ(landed, 0);
}

}  // namespace
}  // namespace Game
