#include "engine/audio/audio_clip.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tools/bake/sounds/vorbis_writer.h"

namespace Engine {
namespace {

/// A quiet half second of a tone, as the bake stores it.
std::string EncodeTone(int channels) {
    Bake::Waveform waveform{.Channels = channels};
    const size_t frames = Bake::Waveform::FramesIn(0.5);
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto sample = static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * 440 * frame / 44100.0));
        waveform.Samples.insert(waveform.Samples.end(), channels, sample);
    }
    return Bake::EncodeVorbis(waveform);
}

/// The length of the first Ogg page: its header, its table of segments and their bytes.
size_t FirstPageSize(const std::string& bytes) {
    const auto segments = static_cast<unsigned char>(bytes[26]);
    size_t size = 27 + segments;
    for (size_t segment = 0; segment < segments; ++segment) {
        size += static_cast<unsigned char>(bytes[27 + segment]);
    }
    return size;
}

AudioClip MakeClip(const std::string& bytes) {
    return AudioClip(AssetData{.Key = "tone", .Bytes = bytes});
}

TEST(AudioClipTest, AMonoOrStereoSoundIsMeasuredWhenFirstAsked) {
    for (const int channels : {1, 2}) {
        const std::string bytes = EncodeTone(channels);
        EXPECT_NEAR(MakeClip(bytes).GetLength(), 0.5, 0.001) << channels << " channels";
    }
}

TEST(AudioClipTest, DataThatIsNoMonoOrStereoVorbisIsRefusedAsItLoads) {
    const std::string tone = EncodeTone(1);
    std::string surround = tone;
    // The identification packet names its channels at its twelfth byte.
    surround[FirstPageSize(tone) - 30 + 11] = 6;
    for (const std::string& bytes : {std::string(), std::string("RIFF....WAVEfmt "), tone.substr(0, 30), surround}) {
        EXPECT_THROW(MakeClip(bytes), std::runtime_error) << bytes.size() << " bytes";
    }
}

TEST(AudioClipTest, ASoundDamagedPastItsFirstPageHasNoLength) {
    const std::string tone = EncodeTone(1);
    const std::string cut = tone.substr(0, FirstPageSize(tone) + 10);
    EXPECT_EQ(MakeClip(cut).GetLength(), 0);
}

}  // namespace
}  // namespace Engine
