/*
 * Decodes the baked tunes and checks their length, peak and loudness. Measure boils a clip down to
 * three figures; the test holds them against limits for each tune and then compares the tunes with
 * each other.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_decoder.h"
#include "engine/data/format.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

/// How loud a baked tune is, from its decoded samples.
struct Level {
    double Seconds = 0;
    double Peak = 0;
    double Rms = 0;
};

// Keeps running totals only, so the sample buffer stays at 4096 however long the tune is. A clip
// without samples would give 0/0, a NaN, which fails the loudness check.
Level Measure(const std::string& key) {
    Engine::ClipDecoder decoder(*Assets::Load<AudioClip>(key));
    std::vector<std::int16_t> samples(4096);
    double sumOfSquares = 0;
    double peak = 0;
    size_t count = 0;
    // Read tells how many samples it has filled in, and 0 ends the loop. The last block can be a
    // partial one, so only the first read entries count.
    while (const size_t read = decoder.Read(samples, false)) {
        for (size_t index = 0; index < read; ++index) {
            // Scales 16-bit samples to the range from -1 to just under 1: 16384 becomes 0.5.
            const double value = samples[index] / 32768.0;
            sumOfSquares += value * value;
            peak = std::max(peak, std::abs(value));
        }
        count += read;
    }
    return {decoder.GetLength(), peak, std::sqrt(sumOfSquares / static_cast<double>(count))};
}

class TuneLevelsTest : public Testing::EngineTest {};

/// Each tune with the length it must have: a level loop lasts 30 to 60 seconds, a jingle a few.
struct Tune {
    const char* Key;
    double MinSeconds;
    double MaxSeconds;
};

TEST_F(TuneLevelsTest, EveryTuneIsHeardEquallyLoudNeverClipsAndLastsItsLength) {
    const Tune tunes[] = {
        {"music/menu", 30, 60},      {"music/meadow_market", 30, 60}, {"music/gearworks", 30, 60},
        {"Other/PreVictory", 8, 20}, {"Other/GameOver", 2, 8},
    };
    std::vector<double> loudness;
    for (const Tune& tune : tunes) {
        SCOPED_TRACE(tune.Key);
        const Level level = Measure(tune.Key);
        RecordProperty(tune.Key, Format("{0:F1} s, peak {1:F2}, rms {2:F3}", level.Seconds, level.Peak, level.Rms));
        EXPECT_THAT(level.Seconds, AllOf(Ge(tune.MinSeconds), Le(tune.MaxSeconds)));
        EXPECT_LT(level.Peak, 0.99) << "clipped";
        EXPECT_GT(level.Rms, 0.03) << "too quiet to be heard";
        loudness.push_back(level.Rms);
    }
    const auto [quietest, loudest] = std::ranges::minmax(loudness);
    // Bounding the two extremes bounds every pair. Levels of 0.05 and 0.07 give 1.4 and pass; 0.05
    // and 0.09 give 1.8 and fail.
    EXPECT_LT(loudest / quietest, 1.6) << "the tunes must sound about as loud as each other";
}

}  // namespace
}  // namespace Game
