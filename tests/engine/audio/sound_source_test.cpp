/*
 * Plays a clip through a SoundSource and follows its clock while frames are stepped, mostly
 * without a sound device. StartTune gives each test a source that is already playing, and the last
 * test restarts the engine to see when a device is opened.
 */
#include "engine/audio/sound_source.h"

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class SoundSourceTest : public Testing::EngineTest {
protected:
    /// The clip lasts five seconds.
    SoundSource& StartTune() {
        auto& source = SceneObject::Create("Speaker").AddComponent<SoundSource>();
        source.SetClip(Asset<AudioClip>("test_tune"));
        source.Play();
        Step();
        return source;
    }
};

TEST_F(SoundSourceTest, KeepsUnscaledTimeAndWaitsWhilePausedOrInTheBackground) {
    // With scaled time at zero, the sound can advance only by unscaled time.
    Time::SetScale(0);
    SoundSource& source = StartTune();
    EXPECT_FLOAT_EQ(source.GetLength(), 5);
    StepSeconds(1);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    StepSeconds(1);
    source.Resume();
    Runtime::SetPaused(true);
    StepSeconds(1);
    Runtime::SetPaused(false);
    StepSeconds(3.9);
    // Only the first second and the last 3.9 count; the two paused seconds add nothing.
    EXPECT_NEAR(source.GetTime(), 4.9, 0.03);
    StepSeconds(0.2);
    // Resuming a sound that has ended must not start it again.
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.GetTime(), 0);
}

TEST_F(SoundSourceTest, LoopsUntilItsObjectIsSwitchedOff) {
    SoundSource& source = StartTune();
    source.SetLooping(true);
    source.SetTime(4);
    StepSeconds(2);
    // Starting at 4 and playing 2 seconds passes the end at 5 and comes out at 1.
    EXPECT_NEAR(source.GetTime(), 1, 0.03);
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, OpensTheDeviceOnlyForWhatCanBeHeard) {
    // Selects OpenAL Soft's null output, so a context can open without sound hardware; set before
    // the restart.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Options.IsHeadless = false;
    Restart();
    Audio::SetDecibels(AudioGroup::Sound, Audio::Silence);
    SoundSource& source = StartTune();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);

    // The source is already playing when it moves to an audible group, and only that opens the
    // device.
    source.SetGroup(AudioGroup::Music);
    StepSeconds(1);
    ASSERT_NE(alcGetCurrentContext(), nullptr);
    source.SetTime(4.9f);
    StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

}  // namespace
}  // namespace Engine
