#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_decoder.h"
#include "engine/data/format.h"
#include "tests/support/engine_test.h"

namespace Game {

using namespace Engine;
namespace {

using namespace testing;

/// How loud a baked clip is, measured on what the game decodes.
struct Level {
    double Seconds = 0;
    double Peak = 0;
    /// The root of the mean square of the loudest quarter second: what the ear takes for the sound's loudness.
    double Loudness = 0;
};

/// What the game decodes of the clip, from -1 to 1, the channels interleaved.
std::vector<double> Decode(ClipDecoder& decoder, size_t count = SIZE_MAX, bool isLooping = false) {
    std::vector<std::int16_t> chunk(4096);
    std::vector<double> samples;
    while (samples.size() < count) {
        const size_t read =
            decoder.Read(std::span(chunk).first(std::min(chunk.size(), count - samples.size())), isLooping);
        if (read == 0) {
            break;
        }
        for (size_t index = 0; index < read; ++index) {
            samples.push_back(chunk[index] / 32768.0);
        }
    }
    return samples;
}

double RootMeanSquare(std::span<const double> samples) {
    double sum = 0;
    for (const double sample : samples) {
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

Level Measure(const AudioClip& clip) {
    ClipDecoder decoder(clip);
    const std::vector<double> samples = Decode(decoder);
    Level level{.Seconds = decoder.GetLength()};
    const auto window = static_cast<size_t>(decoder.GetSampleRate() * decoder.GetChannels() / 4);
    double sum = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double sample = samples[index];
        level.Peak = std::max(level.Peak, std::abs(sample));
        sum += sample * sample;
        if (index >= window) {
            sum -= samples[index - window] * samples[index - window];
        }
        const double count = static_cast<double>(std::min(index + 1, window));
        level.Loudness = std::max(level.Loudness, std::sqrt(std::max(sum, 0.0) / count));
    }
    return level;
}

bool IsMusic(const std::string& key) {
    return key.starts_with("music/");
}

/// Jingles play on the music group in the music's place, so they are held to the music's rules.
bool IsJingle(const std::string& key) {
    return key == "Other/PreVictory" || key == "Other/GameOver" || key == "Other/DailyRewardSalute";
}

/// Long sounds that are meant to go on: the ambience and the loops of objects and the timer.
bool IsLong(const std::string& key) {
    return key.starts_with("Ambients/") || key.starts_with("Comics/") || key == "Other/red_time" ||
           key == "Other/Bonus/FireworksStrikeBonus";
}

class SoundLevelsTest : public Testing::EngineTest {};

TEST_F(SoundLevelsTest, EverySoundIsHeardNoneClipsAndNoEffectIsLouderThanTheMusic) {
    const std::vector<std::string> keys = Assets::GetKeys<AudioClip>();
    ASSERT_FALSE(keys.empty());
    double quietestMusic = 1;
    std::vector<std::pair<std::string, Level>> effects;
    for (const std::string& key : keys) {
        // The sound player's own tests bring clips of their own.
        if (key.starts_with("sound_tests/")) {
            continue;
        }
        const Level level = Measure(*Assets::Load<AudioClip>(key));
        std::cout << Format("{0,-36} {1,6:F2} s  peak {2:F2}  loudness {3:F3}\n", key, level.Seconds, level.Peak,
                            level.Loudness);
        EXPECT_GT(level.Loudness, 0.02) << key << " is all but silent";
        EXPECT_LT(level.Peak, 0.99) << key << " clips";
        if (IsMusic(key) || IsJingle(key)) {
            quietestMusic = std::min(quietestMusic, level.Loudness);
        } else {
            EXPECT_LT(level.Seconds, IsLong(key) ? 30 : 2.5) << key << " is too long for an effect";
            effects.emplace_back(key, level);
        }
    }
    for (const auto& [key, level] : effects) {
        EXPECT_LT(level.Loudness, quietestMusic) << key << " is louder than the quietest music";
    }
}

TEST_F(SoundLevelsTest, TheAmbienceRepeatsWithoutASeam) {
    const std::vector<std::string> loops = Assets::GetKeys<AudioClip>("Ambients/");
    ASSERT_FALSE(loops.empty());
    for (const std::string& key : loops) {
        ClipDecoder decoder(*Assets::Load<AudioClip>(key));
        const auto second = static_cast<size_t>(decoder.GetSampleRate() * decoder.GetChannels());
        const size_t length =
            static_cast<size_t>(decoder.GetLength() * decoder.GetSampleRate()) * decoder.GetChannels();
        // Once round and half a second on, across the point where it starts again.
        const std::vector<double> samples = Decode(decoder, length + second / 2, true);
        ASSERT_EQ(samples.size(), length + second / 2) << key;
        const std::span<const double> all(samples);
        const double before = RootMeanSquare(all.subspan(length - second / 2, second / 2));
        const double after = RootMeanSquare(all.subspan(length, second / 2));
        const double whole = RootMeanSquare(all.first(length));
        EXPECT_NEAR(before / whole, 1, 0.35) << key << " swells or sinks before it repeats";
        EXPECT_NEAR(after / whole, 1, 0.35) << key << " swells or sinks as it repeats";
        double largestStep = 0;
        for (size_t index = decoder.GetChannels(); index < length; ++index) {
            largestStep = std::max(largestStep, std::abs(samples[index] - samples[index - decoder.GetChannels()]));
        }
        const double seam = std::abs(samples[length] - samples[length - decoder.GetChannels()]);
        EXPECT_LE(seam, largestStep) << key << " clicks where it repeats";
    }
}

}  // namespace
}  // namespace Game
