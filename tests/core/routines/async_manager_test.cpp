/*
 * Starts an endless routine on the manager and loads another scene to show that both the routine
 * and the manager survive the change.
 */
#include "core/routines/async_manager.h"

#include "engine/assets/templates/scene_loading.h"
#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using AsyncManagerTest = Testing::GameTest;

Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_await NextFrame();
    }
}

TEST_F(AsyncManagerTest, ItsRoutinesOutliveTheScene) {
    LoadProject();
    auto& asyncManager = Get<AsyncManager>();
    EXPECT_EQ(asyncManager.Object().GetName(), "AsyncManager");
    EXPECT_NE(Scenes::Find("UMTD"), nullptr);

    int frames = 0;
    asyncManager.StartRoutine(CountFrames(&frames));
    Scenes::Load("auto_load_target");
    Step(2);
    // The routine counts once as it starts, before its first wait, and once in each of the two
    // steps: 1 + 2 = 3.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(&Get<AsyncManager>(), &asyncManager);
}

}  // namespace
}  // namespace Game
