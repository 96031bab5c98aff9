/*
 * Checks two behaviours of a home that hang on what goes on around it: the sound that calls for an
 * upgrade, and its readiness while a van is on its way. The call is found by looking through the
 * players that the audio pool has handed out for one particular clip. The tests therefore give
 * that clip to the home's states and stop it by the same name between checks.
 */
#include <gtest/gtest.h>

#include "config/experiments/ab_test.h"
#include "config/experiments/ab_test_manager.h"
#include "engine/audio/audio_clip.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/playable_audio.h"
#include "interactables/framework/base_state.h"
#include "interactables/homes/worker_building.h"
#include "level/states/game_state_signals.h"
#include "map/resources/i_resource_manager.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

/// Homes on the map's stand-ins, where their reachability and the stock are the test's to set.
class WorkerBuildingMapTest : public MapKindTest {
protected:
    WorkerBuildingMapTest() { AddHome(0); }

    /// The cottage with no workers yet, whose every level calls for its upgrade with a sound.
    WorkerBuilding& AddCallingCottage() {
        const auto prepare = [](SceneObject& root) {
            auto& home = root.RequireComponent<WorkerBuilding>();
            home.StartState = 0;
            home.MaximumState = 3;
            // Every state gets the clip, inactive ones too. Silence at the top level then comes
            // from the home's own rule and not from a state without a sound.
            for (BaseState* state : root.GetComponentsInChildren<BaseState>(Inactive::Include)) {
                state->AudioSettings.Special1 = Asset<AudioClip>("ui/click");
            }
        };
        auto& home = static_cast<WorkerBuilding&>(Spawn("objects/homes/cottage", 2, prepare));
        Graph().Place(home.Object(), 2);
        Step();
        return home;
    }

    static bool IsCalling() {
        for (const PlayableAudio* player : Get<PlayableAudioPool>().GetOut()) {
            // A player that is out of the pool may be silent or busy with another clip, so both
            // are checked.
            if (player->IsPlaying() && player->GetAudioClip() == Asset<AudioClip>("ui/click")) {
                return true;
            }
        }
        return false;
    }

    static void StopCalling() { Get<AudioManager>().Stop(Asset<AudioClip>("ui/click")); }

    static IResourceManager& Stock() { return Get<IResourceManager>(); }
};

TEST_F(WorkerBuildingMapTest, AHomeThatBecomesUpgradableCallsUnlessItIsAtItsTop) {
    WorkerBuilding& home = AddCallingCottage();
    const ResourceStacks plenty{{10, EResourceType::Wood}, {10, EResourceType::Food}};
    Stock().Push(plenty);
    // The goods are there, but no phase of the game has been announced yet, so the home keeps
    // quiet.
    EXPECT_FALSE(IsCalling());

    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::PreGameplay, .OldGameState = GameState::Empty});
    EXPECT_TRUE(IsCalling());

    // The first call may still be playing and would pass for a new one in the last check.
    StopCalling();
    home.SetState(home.GetMaxState());
    // The stock is taken away and given back so that it becomes sufficient anew, a change that
    // could set off the call. At the top level it must not.
    Stock().Pop(plenty);
    Stock().Push(plenty);
    EXPECT_FALSE(IsCalling());
}

TEST_F(WorkerBuildingMapTest, AHomeIsReadyOnlyOnceTheVanHasArrived) {
    const std::shared_ptr<IABTest> rework = Get<ABTestManager>().GetRunningTest("BoostersRework");
    ASSERT_NE(rework, nullptr);
    // The experiment is switched on before the home is made, so that the home starts under it.
    rework->Toggle(true, GetContainer());
    auto& home = static_cast<WorkerBuilding&>(Spawn("tests/van_cottage", 2));
    Step();
    EXPECT_TRUE(home.IsReady());

    home.SetState(1);
    // The change of level alone makes the home unready. Nothing but time passes before it is ready
    // again.
    EXPECT_FALSE(home.IsReady());

    StepSeconds(10);
    EXPECT_TRUE(home.IsReady());
}

}  // namespace
}  // namespace Game::Fakes
