/*
 * Checks a component that plays a repeating sound through a pooled-style player instead of a sound
 * source on its own object. The fixture loads the project, lifts the menu's pause and builds a
 * scene with one bell. The test then pauses and resumes the game, switches the bell off, and
 * watches the component's weak handle to its player.
 */
#include "interactables/components/sound/audio_on_enable_component.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_pause_manager.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

/// A bell that sounds its steps again every half second while its object is switched on.
class AudioOnEnableComponentTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        // The menu's loading window leaves the game paused until play begins.
        Get<GamePauseManager>().SetGamePaused(false);
        Testing::LoadLevelScene({}, [this](SceneObject& root) {
            _bell = &SceneObject::CreateDormant("Bell", &root);
            auto& sound = _bell->AddComponent<AudioOnEnableComponent>();
            // The component's settings are read from JSON inside the scene callback, before the
            // first frame, so that the clip and period are in place when it starts to sound.
            ReadJson(sound, Json::Parse(R"({"_audioClip": "workers/steps", "_type": "Periodic", "_period": 0.5})"));
        });
        Step();
    }

    const Weak<PlayableAudio>& Player() const {
        return _bell->RequireComponent<AudioOnEnableComponent>().GetPlayableAudio();
    }
    // The handle is weak and can be empty once the player is gone, so it is tested before it is
    // used.
    bool IsSounding() const { return Player() && Player()->IsPlaying(); }

    SceneObject* _bell = nullptr;
};

TEST_F(AudioOnEnableComponentTest, APeriodicSoundRestartsOnItsPeriodButStaysSilentWhileTheGameIsPaused) {
    ASSERT_TRUE(IsSounding());
    EXPECT_EQ(Player()->GetAudioSource().GetGroup(), AudioGroup::Sound)
        << "played by the sound player, on the sound group";
    EXPECT_EQ(_bell->GetComponent<SoundSource>(), nullptr) << "the object has no sound of its own";

    Get<GamePauseManager>().SetGamePaused(true);
    // This spans two periods of 0.5 s, so silence at the end shows that the period does not
    // restart the sound during a pause.
    StepSeconds(1.1);
    EXPECT_FALSE(IsSounding());

    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(0.5);
    EXPECT_TRUE(IsSounding());

    // A separate weak handle is kept before the switch-off, so the last check follows that very
    // player and not whatever the component holds afterwards.
    const Weak<PlayableAudio> last = Player();
    _bell->SetActive(false);
    EXPECT_FALSE(IsSounding());
    EXPECT_FALSE(last) << "switching the object off hands its player back";
}

}  // namespace
}  // namespace Game
