#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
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

Level Measure(const AudioClip& clip) {
    ClipDecoder decoder(clip);
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(4096);
    while (const size_t read = decoder.Read(chunk, false)) {
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
    }
    Level level{.Seconds = decoder.GetLength()};
    const auto window = static_cast<size_t>(decoder.GetSampleRate() * decoder.GetChannels() / 4);
    double sum = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double sample = samples[index] / 32768.0;
        level.Peak = std::max(level.Peak, std::abs(sample));
        sum += sample * sample;
        if (index >= window) {
            const double leaving = samples[index - window] / 32768.0;
            sum -= leaving * leaving;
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
    return key.starts_with("Ambients/") || key == "Other/red_time" || key == "Other/Bonus/FireworksStrikeBonus";
}

class SoundLevelsTest : public Testing::EngineTest {};

TEST_F(SoundLevelsTest, EverySoundIsHeardNoneClipsAndNoEffectIsLouderThanTheMusic) {
    const std::vector<std::string> keys = Assets::GetKeys<AudioClip>();
    ASSERT_FALSE(keys.empty());
    double quietestMusic = 1;
    std::vector<std::pair<std::string, Level>> effects;
    for (const std::string& key : keys) {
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

}  // namespace
}  // namespace Game
