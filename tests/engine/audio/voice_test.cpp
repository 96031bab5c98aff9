/*
 * Feeds a Voice by hand and listens to what it plays through a loopback device. Feed queues sound,
 * and only Listen lets time pass, so the two have to alternate for the voice to keep sounding.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

/// Plays on a device that mixes into memory.
class VoiceTest : public Testing::EngineTest {
protected:
    VoiceTest() { EXPECT_TRUE(Runtime::Get<Mixer>().GetDevice().OpenLoopback()); }

    /// The peak of the next `seconds`, as a share of full scale.
    static float Listen(double seconds) {
        const auto frames = static_cast<int>(seconds * SoundDevice::LoopbackRate);
        const std::vector<std::int16_t> samples = Runtime::Get<Mixer>().GetDevice().Render(frames);
        // Scales 16-bit samples so that a peak of 16384 gives 0.5.
        return static_cast<float>(std::ranges::max(samples)) / 32768;
    }

    const Asset<AudioClip> Tune{"test_tune"};
};

TEST_F(VoiceTest, ALoopNeverRunsDryAndRecoversFromAStall) {
    // Starts one second before the clip's end, so the two seconds of feeding cross the loop point.
    Voice voice(*Tune, 4);
    float peak = 0;
    for (int frame = 0; frame < 40; ++frame) {
        voice.Feed(true);
        peak = Listen(0.05);
        ASSERT_TRUE(voice.IsSounding());
    }
    EXPECT_GT(peak, 0.02f);
    // Rendering this long without a Feed drains the queue.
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
    // The remaining 0.98 seconds span 20 steps of 0.05, the last begun at 0.95.
    EXPECT_EQ(soundingFrames, 20);
}

}  // namespace
}  // namespace Engine
