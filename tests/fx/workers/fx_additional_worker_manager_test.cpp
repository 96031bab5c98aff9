/*
 * Plays shows of the worker icon in a loaded level and judges them by two outside signs: how many
 * icons are out of the pool and how long the routine takes. Each show is started through the
 * fixture, which ties the routine to itself, and is then advanced frame by frame by the test. The
 * manager and the pool come from the same lookup, so an icon spawned by a show is seen in the
 * pool's count.
 */
#include "fx/workers/fx_additional_worker_manager.h"

#include "core/routines/async_manager.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/vocabulary/level_enums.h"
#include "meta/boosters/booster_type.h"
#include "tests/level/authoring/level_test.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {
namespace {

using namespace testing;

class FXAdditionalWorkerManagerTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    static FXAdditionalWorkerManager& Icons() { return Get<FXAdditionalWorkerManager>(); }
    static FXAdditionalWorker::Pool& Pool() { return Get<FXAdditionalWorker::Pool>(); }

    RoutineHandle Start(Routine routine) { return Get<AsyncManager>().StartRoutine(std::move(routine).EndsWith(this)); }

    /// Seconds until the routine ends.
    double SecondsToEnd(const RoutineHandle& show) {
        double seconds = 0;
        // The 10 s cap stops a show that does not finish from hanging the run; the result of about
        // 10 then fails the comparison with the expected time.
        while (!show.IsDone() && seconds < 10) {
            Step();
            seconds += FrameSeconds;
        }
        return seconds;
    }
};

TEST_F(FXAdditionalWorkerManagerTest, EachShowEndsWithItsIconBackInThePool) {
    struct Case {
        std::string Name;
        std::function<Routine()> Show;
        double Seconds;
    };
    const std::vector<Case> cases = {
        {"flight", [] { return Icons().Show({0, 0, 0}, {300, 200, 0}, EWorkerType::Worker, false); }, 2},
        {"pop", [] { return Icons().Show({0, 0, 0}, Asset<Sprite>("ResourcesUI/Worker")); }, 1.375},
        {"named pop", [] { return Icons().Show({0, 0, 0}, std::string("StartPack")); }, 1.375},
    };
    for (const Case& test : cases) {
        const RoutineHandle show = Start(test.Show());
        // One frame passes before the count so that the icon is out; it is missing from the
        // measured time, which the 0.1 s tolerance absorbs.
        Step();
        EXPECT_EQ(Pool().GetOutCount(), 1) << test.Name;
        EXPECT_NEAR(SecondsToEnd(show), test.Seconds, 0.1) << test.Name;
        EXPECT_EQ(Pool().GetOutCount(), 0) << test.Name;
    }
}

TEST_F(FXAdditionalWorkerManagerTest, AMirroredPortraitStaysMirroredAndTheNextSpawnIsNot) {
    const RoutineHandle flight = Start(Icons().Show({0, 0, 0}, {300, 200, 0}, EWorkerType::Worker, true));
    Step();
    SceneObject& icon =
        Get<UIGameCanvas>().Object().Find("FXBoosters")->RequireComponentInChildren<FXAdditionalWorker>().Object();
    while (!flight.IsDone()) {
        EXPECT_LT(icon.GetLocalScale().X, 0);
        Step();
    }
    // Spawning straight after the flight gets the same object back, so a mirror left over from the
    // flight would show in its scale.
    FXAdditionalWorker& again = Pool().Spawn({}, EWorkerType::Worker);
    EXPECT_EQ(&again.Object(), &icon) << "the pool hands out its one icon again";
    EXPECT_EQ(icon.GetLocalScale().X, 1);
    Pool().Despawn(again);
}

TEST_F(FXAdditionalWorkerManagerTest, AnIconTheAtlasLacksPopsNothingAndLeavingMidShowIsClean) {
    const RoutineHandle missing = Start(Icons().Show({0, 0, 0}, std::string("booster_Nothing")));
    ASSERT_TRUE(StepUntil([&] { return missing.IsDone(); }, 1));
    EXPECT_EQ(Pool().GetOutCount(), 0);

    Start(Icons().Show({0, 0, 0}, BoosterType::StartPack));
    Start(Icons().Show({0, 0, 0}, {300, 200, 0}, EWorkerType::Worker, false));
    StepSeconds(0.5);
    // Both shows are still running at 0.5 s, as they last 1.375 s and 2 s; the 3 s that follow
    // outlast both.
    Scenes::Load("empty");
    StepSeconds(3);
}

}  // namespace
}  // namespace Game
