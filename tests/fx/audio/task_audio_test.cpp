/*
 * Checks the sounds of tasks and outlines by looking for their clips among the players out of the
 * pool. One test pushes a real task and then fires a refusal; the other fires outline signals
 * before play and listens again once play has started.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "fx/audio/outline_audio_handler.h"
#include "fx/audio/task_audio_handler.h"
#include "fx/sound/playable_audio.h"
#include "map/tasks/task_manager.h"
#include "map/tasks/task_signals.h"
#include "tests/map/level_map_test.h"

namespace Game {
namespace {

using namespace testing;

class TaskAudioTest : public Fakes::LevelMapTest {
protected:
    TaskAudioTest() {
        LoadLevel();
        // The handlers ask the sound content for their clips as the level starts; the answers come on later frames.
        Step(2);
    }

    /// Whether a sound of that clip is playing.
    static bool IsPlaying(const char* clip) {
        for (const PlayableAudio* player : Get<PlayableAudioPool>().GetOut()) {
            // A player that is still out but no longer playing does not count.
            if (player->GetAudioClip().GetKey() == clip && player->IsPlaying()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(TaskAudioTest, ATapClicksAndARefusalForAReasonSoundsTheError) {
    AddWorker(0);
    AddHome(0);
    Fakes::FakeTarget& target = AddTarget(1);
    ASSERT_TRUE(Get<TaskManager>().TryPushTask(target, false, false));
    EXPECT_TRUE(IsPlaying(TaskAudioHandler::CreatedClip));
    EXPECT_FALSE(IsPlaying(TaskAudioHandler::FailedClip));

    // The refusal is fired by hand, which spares the test from building a map with a blocked path.
    Bus().Fire(TaskCreationFailedPathBlockedSignal{&target});
    EXPECT_TRUE(IsPlaying(TaskAudioHandler::FailedClip));
}

TEST_F(TaskAudioTest, AnOutlineOutsidePlayIsHeardWhenPlayStarts) {
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    Bus().Fire(OutlineShowSignal{});
    Bus().Fire(OutlineShowSignal{});
    Step(2);
    EXPECT_FALSE(IsPlaying(OutlineAudioHandler::ShowClip));

    // No outline signal is fired after this change, so the sound heard next has to come from the
    // ones sent before play.
    Get<GameManager>().ChangeState(GameState::Gameplay);
    Step();
    EXPECT_TRUE(IsPlaying(OutlineAudioHandler::ShowClip));
}

}  // namespace
}  // namespace Game
