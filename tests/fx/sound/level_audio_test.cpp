/*
 * Starts sounds of several kinds through the level's audio manager, leaves for the menu while they
 * are still out, and checks that the weak handles empty and that no player stays out on the sound
 * group. A worker is set walking first, so the level's own sounds are under way as well.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_manager.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

using namespace testing;

const Asset<AudioClip> Tick("sound_tests/short");
const Asset<AudioClip> Hum("sound_tests/long");

/// The first level's own sound player, whose players go back with the level.
class LevelAudioTest : public Testing::PlayTest {
protected:
    void SetUp() override { Play(0); }

    /// The players of the scope now loaded that sound on the sound group.
    static int SoundPlayersOut() {
        int count = 0;
        for (const PlayableAudio* player : Get<PlayableAudioPool>().GetOut()) {
            // The comparison adds 1 for a player on the sound group and 0 for one on another
            // group.
            count += player->GetAudioSource().GetGroup() == AudioGroup::Sound;
        }
        return count;
    }
};

TEST_F(LevelAudioTest, LeavingTheLevelWhileLoopsTimedSoundsAndFollowUpsAreOutReturnsThemAll) {
    const std::shared_ptr<Task> wood = Order("woodpile");
    ASSERT_NE(wood, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !wood->GetAssignedWorkers().empty(); }, 5));
    StepSeconds(0.3);

    AudioManager& level = Get<AudioManager>();
    const Weak<PlayableAudio> loop = level.Play(Hum, EPlayMode::Loop);
    const Weak<PlayableAudio> timed = level.Play(Hum, EPlayMode::Loop, 30);
    const Weak<PlayableAudio> enter = level.Play(Hum);
    // The follow-up has a live player from the start, though the sound it waits for is still
    // playing.
    const Weak<PlayableAudio> idle = level.PlayAfterPlayableAudio(enter, Tick, EPlayMode::Loop);
    ASSERT_TRUE(loop && timed && enter && idle);
    // The four handles above account for four players, so a fifth has to come from elsewhere.
    EXPECT_GT(SoundPlayersOut(), 4) << "the walking worker sounds through the level's player as well";

    Get<GameManager>().ChangeState(GameState::Menu);
    StepSeconds(3);
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
    EXPECT_FALSE(loop || timed || enter || idle) << "every handle empties with the level";
    EXPECT_EQ(SoundPlayersOut(), 0) << "nothing of the level sounds on in the menu";
    TakeErrors();
}

}  // namespace
}  // namespace Game
