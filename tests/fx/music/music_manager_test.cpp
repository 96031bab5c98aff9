/*
 * Drives the music manager through a running game loop: the menu, a level, the victory, a jingle
 * that crowds the music out, and a level's own track. The tests start the game, wait until a track
 * plays, cause a change and then step frames before they look, since clips arrive and fades run
 * over frames. Tracks are held as weak handles, so an emptied handle is the sign that the old
 * player is gone.
 */
#include "fx/music/music_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/sound/playable_audio.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_signals.h"
#include "tests/app/loop/loop_test.h"

namespace Game {
namespace {

using namespace testing;

class MusicManagerTest : public Testing::LoopTest {
protected:
    static MusicManager& Music() { return Get<MusicManager>(); }
    static std::string Track() {
        const Weak<PlayableAudio>& track = Music().GetTrack();
        // Without a track the name is empty, so a comparison with a track name fails instead of
        // reaching through an empty handle.
        return track ? track->GetAudioClip()->GetName() : "";
    }
    // Counts the players of the Music group in the pool, so a second track playing beside the
    // current one shows up, which GetTrack alone would not reveal.
    static int MusicPlayers() {
        int count = 0;
        // The project's players: the music outlives the scenes.
        for (PlayableAudio* player : GetContainer().GetParent()->Resolve<PlayableAudioPool>().GetOut()) {
            count += player->GetAudioSource().GetGroup() == AudioGroup::Music;
        }
        return count;
    }
    [[nodiscard]] bool WaitForTrack() {
        return StepUntil([] { return Music().GetTrack() && Music().GetTrack()->IsPlaying(); }, 5);
    }
};

const Matcher<std::string> LevelTrack = AnyOf("music/meadow_market", "music/gearworks");

TEST_F(MusicManagerTest, TheMenuHasItsTrackALevelALevelTrackAndTheVictoryKeepsASilencedTrackSilent) {
    Start();
    ASSERT_TRUE(WaitForTrack());
    EXPECT_EQ(Track(), "music/menu");
    EXPECT_EQ(Music().GetTrack()->GetAudioSource().GetGroup(), AudioGroup::Music);

    PlayFromHome();
    ASSERT_TRUE(WaitForTrack());
    EXPECT_THAT(Track(), LevelTrack);
    EXPECT_EQ(MusicPlayers(), 1);

    // A jingle fades the music out; outside the victory a fresh pick comes in on the next frame.
    const Weak<PlayableAudio> faded = Music().GetTrack();
    Music().FadeOut();
    // 0.3 seconds covers the fade out and the arrival of the next track, yet ends inside that
    // track's half-second fade in; the 0.5 seconds further down complete it.
    StepSeconds(0.3);
    EXPECT_FALSE(faded);
    ASSERT_TRUE(Music().GetTrack());
    EXPECT_THAT(Track(), LevelTrack);
    EXPECT_LT(Music().GetTrack()->GetAudioSource().GetVolume(), 1) << "it fades in over half a second";
    StepSeconds(0.5);
    EXPECT_EQ(Music().GetTrack()->GetAudioSource().GetVolume(), 1);

    WinTheFirstLevel();
    const Weak<PlayableAudio> won = Music().GetTrack();
    Music().FadeOut();
    // A second is well over the 0.3 that were enough for a replacement above, so a handle still
    // alive shows that nothing replaced the track.
    StepSeconds(1);
    EXPECT_TRUE(won) << "during the victory a silenced track waits";
    EXPECT_TRUE(won->IsPaused());
}

TEST_F(MusicManagerTest, UnderTheGameOverJingleAFreshTrackComesInOnceTheOldOneHasFadedOut) {
    Start();
    PlayFromHome();
    ASSERT_TRUE(WaitForTrack());
    const Weak<PlayableAudio> faded = Music().GetTrack();
    Bus().Fire(UIAudioPlaySignalMusicCrowdingOut{
        .Clip = EUIAudioClip::GameOver, .PlayMode = EPlayMode::Single, .ReturnMusic = true, .ReturnMusicDelay = 1});
    const float jingle = Asset<AudioClip>("Other/GameOver")->GetLength();
    // The check at 0.4 seconds counts the jingle as still playing, and it must come before the
    // music is asked back.
    ASSERT_GT(jingle, 1);

    // The jingle asks for the music back only after its length, but a silenced track already counts as ended.
    StepSeconds(0.4);
    EXPECT_FALSE(faded);
    ASSERT_TRUE(Music().GetTrack());
    EXPECT_THAT(Track(), LevelTrack);
    EXPECT_TRUE(Music().GetTrack()->IsPlaying());
    EXPECT_GT(Music().GetTrack()->GetAudioSource().GetVolume(), 0) << "it fades in under the jingle";
    EXPECT_EQ(MusicPlayers(), 2) << "the new track and the jingle";
}

TEST_F(MusicManagerTest, AClipThatArrivesAfterALaterUpdateIsNotPlayed) {
    Start();
    ASSERT_TRUE(WaitForTrack());
    // The level tracks have not been loaded yet, so theirs arrives after the menu's, which is at hand.
    Music().SetModeAndUpdate(MusicManager::EMode::Gameplay);
    // No frame is stepped between the two updates, so the first request is still open when the
    // second one is made.
    Music().SetModeAndUpdate(MusicManager::EMode::Menu);
    StepSeconds(1);
    EXPECT_EQ(Track(), "music/menu");
    EXPECT_EQ(MusicPlayers(), 1) << "the superseded answer would play a track that nobody can stop";
}

TEST_F(MusicManagerTest, ALevelsOwnTrackPlaysThroughItsStartAndAMissingOneLeavesTheMusicSilent) {
    Start();
    ASSERT_TRUE(WaitForTrack());
    PlayFromHome();
    // The setting holds the bare name: "gearworks" becomes the track "music/gearworks". The signal
    // carries only a pointer, so this object has to live on while it is edited and sent again
    // below.
    LevelSettings settings{.CustomLevelTrack = "gearworks"};
    Bus().Fire(LevelSettingsInitializedSignal{&settings});
    ASSERT_TRUE(WaitForTrack());
    EXPECT_EQ(Track(), "music/gearworks");
    EXPECT_EQ(Music().GetMode(), MusicManager::EMode::Custom);

    settings.CustomLevelTrack = "no_such_track";
    Bus().Fire(LevelSettingsInitializedSignal{&settings});
    // No track is expected, so there is nothing to wait for; a fixed second gives a wrong one time
    // to appear.
    StepSeconds(1);
    EXPECT_FALSE(Music().GetTrack());
    EXPECT_EQ(MusicPlayers(), 0);
}

}  // namespace
}  // namespace Game
