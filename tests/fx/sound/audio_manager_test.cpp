/*
 * Plays a short and a long clip through the audio manager and follows the players through weak
 * handles. Play takes a player from the pool; it goes back when its clip ends, its time is up or
 * it is stopped, and its handle empties at that moment. The tests check this life cycle under
 * loops, time limits, pauses and follow-ups, and then the mixer levels that the switches and a
 * video ad set.
 */
#include "fx/sound/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "fx/music/music_manager.h"
#include "fx/sound/audio_settings.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_pause_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

// The waits below rely on this clip ending within half a second.
const Asset<AudioClip> Short("sound_tests/short");
const Asset<AudioClip> Long("sound_tests/long");

class AudioManagerTest : public Testing::GameTest {
protected:
    /// In the menu, with its music playing.
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        ASSERT_TRUE(StepUntil([] { return bool(Get<MusicManager>().GetTrack()); }, 5));
        // Taken only once the track is there; counted earlier, the music's player would later look
        // like one that a test had left out.
        _musicPlayers = Get<PlayableAudioPool>().GetActiveCount();
    }

    static AudioManager& Audio() { return Get<AudioManager>(); }
    /// Beside the music.
    int PlayersOut() const { return Get<PlayableAudioPool>().GetActiveCount() - _musicPlayers; }
    static void SetPaused(bool isPaused) { Get<GamePauseManager>().SetGamePaused(isPaused); }

private:
    int _musicPlayers = 0;
};

TEST_F(AudioManagerTest, AOneShotGoesBackWhenItEndsAndItsHandleEmptiesBeforeThePlayerIsReused) {
    EXPECT_FALSE(Audio().Play({}));
    EXPECT_EQ(PlayersOut(), 0) << "no clip, no player";

    const Weak<PlayableAudio> first = Audio().Play(Short);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->GetAudioSource().GetGroup(), AudioGroup::Sound);
    ASSERT_TRUE(StepUntil([&] { return !first; }, 0.5));

    // The pool hands the same player out again; the old handle must not reach it.
    const Weak<PlayableAudio> second = Audio().Play(Long, EPlayMode::Loop);
    EXPECT_FALSE(first);
    // The handle is empty by now, so this must do nothing, even though its former player may be in
    // use again.
    Audio().Stop(first);
    EXPECT_TRUE(second) << "stopping through a stale handle leaves the new owner's sound alone";
    StepSeconds(1.5);
    EXPECT_TRUE(second->IsPlaying()) << "a loop is never returned by itself";
    Audio().Stop(second);
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayersOut(), 0);
}

TEST_F(AudioManagerTest, FinishedPlayersGoBackOneAFrameInTheOrderTheyStarted) {
    const Weak<PlayableAudio> first = Audio().Play(Short);
    const Weak<PlayableAudio> second = Audio().Play(Short);
    // Both started in the same frame with the same clip, so they are finished together, and only
    // the limit of one return a frame keeps the second out.
    ASSERT_TRUE(StepUntil([&] { return !first; }, 0.5));
    EXPECT_TRUE(second) << "the second waits for the next frame";
    Step();
    EXPECT_FALSE(second);
}

TEST_F(AudioManagerTest, ATimedPlayerLastsItsUnpausedSecondsAndAPauseHoldsAllButThoseThatIgnoreIt) {
    const Weak<PlayableAudio> timedLoop = Audio().Play(Long, EPlayMode::Loop, 2);
    const Weak<PlayableAudio> timedShort = Audio().Play(Short, EPlayMode::Single, 1);
    StepSeconds(0.5);
    EXPECT_TRUE(timedShort) << "a timed player stays out, silent, until its time is up";
    EXPECT_FALSE(timedShort->IsPlaying());
    // Half of its 1 second has passed, so 0.6 covers the remaining 0.5 with little to spare.
    ASSERT_TRUE(StepUntil([&] { return !timedShort; }, 0.6));
    EXPECT_TRUE(timedLoop->IsPlaying());

    const Weak<PlayableAudio> held = Audio().Play(Short);
    const Weak<PlayableAudio> ignoring = Audio().Play(Long, EPlayMode::Loop, -1, true);
    SetPaused(true);
    // Longer than the loop's whole limit of 2 seconds, so it would be gone if paused time counted.
    StepSeconds(3);
    EXPECT_TRUE(timedLoop) << "paused time does not count";
    EXPECT_TRUE(held->IsPaused());
    // A paused player reports that it is not playing, just like a finished one, so the manager
    // cannot take that alone as the end.
    EXPECT_FALSE(held->IsPlaying());
    EXPECT_TRUE(held) << "a paused player is not finished";
    EXPECT_TRUE(ignoring->IsPlaying());

    SetPaused(false);
    EXPECT_TRUE(held->IsPlaying());
    // About 1 of the loop's 2 seconds had run before the pause, so about 1 is left, and 1.1 is
    // enough only if the pause neither added nor took time.
    ASSERT_TRUE(StepUntil([&] { return !timedLoop; }, 1.1));
    EXPECT_TRUE(StepUntil([&] { return !held; }, 0.3));
}

TEST_F(AudioManagerTest, AFollowUpWaitsSilentlyForItsTargetAndStoppingItWhileItWaitsReturnsIt) {
    const Weak<PlayableAudio> loop = Audio().Play(Long, EPlayMode::Loop);
    EXPECT_FALSE(Audio().PlayAfterPlayableAudio(loop, Short)) << "a loop never ends, so nothing can follow it";
    Audio().Stop(loop);

    const Weak<PlayableAudio> enter = Audio().Play(Short);
    // The follow-up has its player from the start, silent as it is, which is why the handle is
    // filled at once and can be used to stop it.
    const Weak<PlayableAudio> idle = Audio().PlayAfterPlayableAudio(enter, Long, EPlayMode::Loop);
    ASSERT_TRUE(idle);
    Step();
    EXPECT_FALSE(idle->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return idle->IsPlaying(); }, 0.5));
    // A time near 0 shows that the clip did not run on unheard while it waited.
    EXPECT_LT(idle->GetAudioSource().GetTime(), 0.1f) << "it starts from its beginning";
    Audio().Stop(idle);

    // A state left during its enter sound stops its idle loop, which must then never start.
    const Weak<PlayableAudio> nextEnter = Audio().Play(Short);
    const Weak<PlayableAudio> nextIdle = Audio().PlayAfterPlayableAudio(nextEnter, Long, EPlayMode::Loop);
    Audio().Stop(nextIdle);
    EXPECT_FALSE(nextIdle);
    // Long enough for the enter sound to end by itself, so a count of 0 means that it went back
    // and that the loop never started.
    StepSeconds(0.5);
    EXPECT_EQ(PlayersOut(), 0);
}

TEST_F(AudioManagerTest, StoppingAClipStopsEveryPlayerOfItAtOnce) {
    const Weak<PlayableAudio> first = Audio().Play(Long);
    const Weak<PlayableAudio> second = Audio().Play(Long, EPlayMode::Loop);
    const Weak<PlayableAudio> other = Audio().Play(Short);
    // Given a clip instead of a handle, Stop reaches the single player and the loop alike, with no
    // frame stepped in between.
    Audio().Stop(Long);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(other);
}

TEST_F(AudioManagerTest, TheSwitchesAndAVideoAdSetTheMixerGroups) {
    auto& settings = Get<Systems::AudioSettings>();
    settings.SetMusicEnabled(false);
    EXPECT_EQ(Engine::Audio::GetDecibels(AudioGroup::Music), Engine::Audio::Silence);
    EXPECT_EQ(Engine::Audio::GetDecibels(AudioGroup::Sound), 0);

    // The mute lies over the switches without changing them: when it ends, Sound returns to 0
    // decibels while Music, still switched off, stays silent.
    Audio().UpdateVideoAdMute(true);
    EXPECT_EQ(Engine::Audio::GetDecibels(AudioGroup::Sound), Engine::Audio::Silence);
    Audio().UpdateVideoAdMute(false);
    EXPECT_EQ(Engine::Audio::GetDecibels(AudioGroup::Sound), 0);
    EXPECT_EQ(Engine::Audio::GetDecibels(AudioGroup::Music), Engine::Audio::Silence);

    // The choice is the player's, kept across a restart of the game.
    Restart();
    LoadProject();
    SettleInTheMenu();
    // Fetched anew, because the reference above belongs to the game before the restart.
    EXPECT_FALSE(Get<Systems::AudioSettings>().GetMusicEnabled());
    EXPECT_EQ(Engine::Audio::GetDecibels(AudioGroup::Music), Engine::Audio::Silence);
    EXPECT_EQ(Engine::Audio::GetDecibels(AudioGroup::Sound), 0);
    Get<Systems::AudioSettings>().SetMusicEnabled(true);
    EXPECT_EQ(Engine::Audio::GetDecibels(AudioGroup::Music), 0);
}

}  // namespace
}  // namespace Game
