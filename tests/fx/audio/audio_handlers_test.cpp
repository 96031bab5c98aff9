/*
 * Checks that signals fired on the bus turn into sounds with the right clip, group, looping and
 * pause behaviour. Each signal test fires and then searches the scenes for players holding the
 * expected clip, while the volume of the music's player shows whether the music was pushed aside.
 * Clips arrive some time after the project loads, so the main fixture waits for them and for the
 * music. One test goes without that wait, to see what becomes of a signal that comes too early.
 */
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/data/enum.h"
#include "engine/scene/scenes.h"
#include "fx/audio/audio_bonus_booster_handler.h"
#include "fx/audio/audio_ui_handler.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/music/music_manager.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_pause_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

/// The players out of the pool that play this clip.
std::vector<PlayableAudio*> Playing(const std::string& clip) {
    std::vector<PlayableAudio*> found;
    // Only the clip's key is compared, so a paused player is found too; the pause test relies on
    // this to find the sound that is being held.
    for (PlayableAudio* player : Scenes::FindComponents<PlayableAudio>()) {
        if (player->GetAudioClip().GetKey() == clip) {
            found.push_back(player);
        }
    }
    return found;
}

class AudioHandlersTest : public Testing::GameTest {
protected:
    /// In the menu, with every clip of the handlers arrived and the menu's music playing.
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        // Only this one clip is polled; the last test of the file checks that the whole enum has
        // loaded by then.
        ASSERT_TRUE(StepUntil([] { return Get<AudioUIHandler>().IsLoaded(EUIAudioClip::DailyRewardSalute); }, 5));
        ASSERT_TRUE(StepUntil([] { return bool(Get<MusicManager>().GetTrack()); }, 5));
    }

    // Dereferences without a check, which relies on SetUp having waited for a track.
    static PlayableAudio& Track() { return *Get<MusicManager>().GetTrack(); }
};

using AudioHandlersAtStartTest = Testing::GameTest;

TEST_F(AudioHandlersAtStartTest, ASoundWhoseClipHasNotArrivedIsSkippedAndNotKept) {
    LoadProject();
    Bus().Fire(UIAudioPlaySignal{EUIAudioClip::ButtonClick});
    Bus().Fire(BoosterAudioPlaySignal{BoosterType::StartPack});
    // Checked after the firing: if the clip has not arrived by now, it had not arrived when the
    // signal was sent either.
    EXPECT_FALSE(Get<AudioUIHandler>().IsLoaded(EUIAudioClip::ButtonClick));
    ASSERT_TRUE(StepUntil([] { return Get<AudioUIHandler>().IsLoaded(EUIAudioClip::ButtonClick); }, 5));
    // Looked for only once the clip is there, because a request that had been kept would start to
    // play now.
    EXPECT_THAT(Playing("Other/ButtonClick"), IsEmpty());
    EXPECT_THAT(Playing("Other/Booster/StartPack"), IsEmpty());
}

TEST_F(AudioHandlersTest, AnInterfaceSoundPlaysOnceOnTheSoundGroupAndThroughAPauseUnlessTheSignalSaysOtherwise) {
    Bus().Fire(UIAudioPlaySignal{EUIAudioClip::ButtonClick});
    // The click leaves IsIgnorePause at its default and sounds on, while the rocket sets it to
    // false and is held by the same pause.
    Bus().Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::FireworkRocketHit, .IsIgnorePause = false});
    Get<GamePauseManager>().SetGamePaused(true);
    Step();
    ASSERT_THAT(Playing("Other/ButtonClick"), SizeIs(1));
    const PlayableAudio& click = *Playing("Other/ButtonClick").front();
    EXPECT_TRUE(click.IsPlaying()) << "a click is heard over the pause window";
    EXPECT_EQ(click.GetAudioSource().GetGroup(), AudioGroup::Sound);
    EXPECT_FALSE(click.GetAudioSource().IsLooping());
    ASSERT_THAT(Playing("Other/FireworkRocketHit"), SizeIs(1));
    EXPECT_TRUE(Playing("Other/FireworkRocketHit").front()->IsPaused());

    Get<GamePauseManager>().SetGamePaused(false);
    EXPECT_TRUE(StepUntil([] { return Playing("Other/ButtonClick").empty(); }, 1)) << "it goes back once it has ended";
    // The held sound goes on to its end after the pause and then goes back, like the click.
    EXPECT_TRUE(StepUntil([] { return Playing("Other/FireworkRocketHit").empty(); }, 1));
}

TEST_F(AudioHandlersTest, AJingleTakesTheMusicGroupWhileTheMusicFadesOutAndItsStopEndsItAndFadesTheMusicIn) {
    const float length = Asset<AudioClip>("Other/GameOver")->GetLength();
    ASSERT_GT(length, 1);
    Bus().Fire(UIAudioPlaySignalMusicCrowdingOut{
        .Clip = EUIAudioClip::GameOver, .PlayMode = EPlayMode::Single, .ReturnMusic = true, .ReturnMusicDelay = 1});
    ASSERT_THAT(Playing("Other/GameOver"), SizeIs(1));
    const Weak<PlayableAudio> jingle = Playing("Other/GameOver").front();
    EXPECT_EQ(jingle->GetAudioSource().GetGroup(), AudioGroup::Music);
    EXPECT_FALSE(jingle->GetAudioSource().IsLooping());
    EXPECT_EQ(Track().GetAudioSource().GetVolume(), 0) << "the music waits for the jingle's length";
    // The weak handle empties when the player goes back to the pool, with half a second allowed
    // beyond the clip's own length.
    EXPECT_TRUE(StepUntil([&] { return !jingle; }, length + 0.5f)) << "a single jingle goes back when it ends";

    // A looping jingle that does not hand the music back sounds until it is stopped.
    Bus().Fire(UIAudioPlaySignalMusicCrowdingOut{
        .Clip = EUIAudioClip::PreVictory, .PlayMode = EPlayMode::Loop, .ReturnMusic = false});
    const Weak<PlayableAudio> loop = Playing("Other/PreVictory").front();
    // Held weakly, since the track may be gone by the time the jingle is stopped; the last check
    // therefore asks the manager for the track again.
    const Weak<PlayableAudio> track = Get<MusicManager>().GetTrack();
    StepSeconds(0.1);
    EXPECT_GT(track->GetAudioSource().GetVolume(), 0) << "fading out";
    EXPECT_LT(track->GetAudioSource().GetVolume(), 1);
    // Together with the 0.1 s already played, this is longer than the clip, so a sound that did
    // not loop would have ended.
    StepSeconds(Asset<AudioClip>("Other/PreVictory")->GetLength());
    EXPECT_TRUE(loop->IsPlaying());

    Bus().Fire(UIAudioStopSignalMusicCrowdingIn{EUIAudioClip::PreVictory});
    // No frame is stepped after the signal, so the player has to be gone by the time Fire returns.
    EXPECT_FALSE(loop);
    EXPECT_EQ(Get<MusicManager>().GetTrack()->GetAudioSource().GetVolume(), 0) << "the music starts its fade in";
}

TEST_F(AudioHandlersTest, BonusesAndBoostersPlayTheirOwnSoundOrTheCommonOneAndStoppingABonusStopsOnlyItsOwn) {
    const struct {
        BoosterType Type;
        const char* Clip;
    } boosters[] = {
        {BoosterType::StartPack, "Other/Booster/StartPack"},
        {BoosterType::ProductionVan, "Other/Booster/ProductionVan"},
        // No booster is applied as none, so none has a sound of its own.
        {BoosterType::None, "Other/Booster/DefaultSound"},
    };
    for (const auto& booster : boosters) {
        Bus().Fire(BoosterAudioPlaySignal{booster.Type});
        EXPECT_THAT(Playing(booster.Clip), SizeIs(1)) << EnumName(booster.Type);
    }
    Bus().Fire(BonusAudioPlaySignal{.BonusType = BonusType::QuickResources, .IsIgnorePause = false});
    ASSERT_THAT(Playing("Other/Bonus/QuickResources"), SizeIs(1));
    EXPECT_EQ(Playing("Other/Bonus/QuickResources").front()->GetAudioSource().GetGroup(), AudioGroup::Sound);

    Bus().Fire(BonusAudioPlaySignal{BonusType::FireworksStrikeBonus});
    const Weak<PlayableAudio> track = Get<MusicManager>().GetTrack();
    // Read after the bonus sounds have started and compared after both stops, so a stop that set
    // off the music's fade in would show as a changed volume.
    const float volume = track->GetAudioSource().GetVolume();
    Bus().Fire(BonusAudioStopSignalMusicCrowdingIn{BonusType::FireworksStrikeBonus});
    Bus().Fire(BonusAudioStopSignalMusicCrowdingIn{BonusType::QuickResources});
    // This test steps no frames, so no sound can have run out by itself: a player that is gone was
    // ended by its stop signal.
    EXPECT_THAT(Playing("Other/Bonus/FireworksStrikeBonus"), IsEmpty());
    EXPECT_THAT(Playing("Other/Bonus/QuickResources"), IsEmpty());
    EXPECT_THAT(Playing("Other/Booster/DefaultSound"), SizeIs(1)) << "the common sound is never stopped";
    EXPECT_TRUE(track);
    EXPECT_EQ(track->GetAudioSource().GetVolume(), volume) << "the music is not touched";
}

TEST_F(AudioHandlersTest, EveryNamedSoundIsInTheContent) {
    EXPECT_NO_THROW(AudioUIHandler::CheckClips());
    EXPECT_NO_THROW(AudioBonusBoosterHandler::CheckClips());
    // Runs over the whole enum, so a value added to EUIAudioClip without a clip that loads fails
    // here under its own name.
    for (const EUIAudioClip clip : EnumValues<EUIAudioClip>()) {
        EXPECT_TRUE(Get<AudioUIHandler>().IsLoaded(clip)) << EnumName(clip);
    }
}

}  // namespace
}  // namespace Game
