#include "engine/audio/voice.h"

#include <cstdlib>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

/// Plays on a device that mixes into memory.
class VoiceTest : public Testing::EngineTest {
protected:
    static constexpr int Rate = 44100;

    VoiceTest() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        constexpr ALCint Attributes[] = {
            ALC_FREQUENCY, Rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
        _device = alcLoopbackOpenDeviceSOFT(nullptr);
        _context = alcCreateContext(_device, Attributes);
        alcMakeContextCurrent(_context);
    }

    ~VoiceTest() override {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    /// The peak of the next `seconds`.
    float Listen(double seconds) {
        std::vector<float> samples(static_cast<size_t>(seconds * Rate) * 2);
        alcRenderSamplesSOFT(_device, samples.data(), static_cast<int>(samples.size() / 2));
        return std::ranges::max(samples);
    }

    const Asset<AudioClip> Tune{"test_tune"};

private:
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
};

TEST_F(VoiceTest, ALoopNeverRunsDryAndRecoversFromAStall) {
    Voice voice(*Tune, 4);
    float peak = 0;
    for (int frame = 0; frame < 40; ++frame) {
        voice.Feed(true);
        peak = Listen(0.05);
        ASSERT_TRUE(voice.IsSounding());
    }
    EXPECT_GT(peak, 0.02f);
    Listen(2);
    EXPECT_FALSE(voice.IsSounding());
    voice.Feed(true);
    EXPECT_GT(Listen(0.1), 0.02f);
}

TEST_F(VoiceTest, ASingleSoundEndsOnTimeAndIsNotRepeated) {
    Voice voice(*Tune, 4.02);
    int soundingFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        voice.Feed(false);
        soundingFrames += voice.IsSounding();
        Listen(0.05);
    }
    EXPECT_EQ(soundingFrames, 20);
}

}  // namespace
}  // namespace Engine
