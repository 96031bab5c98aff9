#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "tests/tools/bake/baking_test.h"
#include "tools/bake/sounds/recipe.h"

namespace Bake {
namespace {

using SoundBakeTest = Testing::BakingTest;

Waveform RenderLayer(const std::string& layer) {
    return RenderRecipe(Engine::YamlNode::Parse("layers: [{" + layer + "}]", "recipe"));
}

int CountCycles(const Waveform& waveform) {
    int cycles = 0;
    for (size_t index = 1; index < waveform.Samples.size(); ++index) {
        cycles += waveform.Samples[index - 1] > 0 && waveform.Samples[index] <= 0;
    }
    return cycles;
}

TEST(RecipeTest, PitchesFiltersAndEnvelopesComeOutAsWritten) {
    for (const std::string wave : {"sine", "triangle", "square", "saw"}) {
        EXPECT_NEAR(CountCycles(RenderLayer("length: 1, pitch: C#5, wave: " + wave)), 554, 1) << wave;
    }
    EXPECT_NEAR(CountCycles(RenderLayer("length: 1, pitch: [100, 200]")), 144, 1);
    EXPECT_NEAR(CountCycles(RenderLayer("length: 0.5, notes: [A3, z, A5], repeat: 2")), 1100, 4);
    EXPECT_NEAR(RenderLayer("length: 1, attack: 0.2, lowpass: 440").GetPeak(), 0.35, 0.01);
    EXPECT_NEAR(RenderLayer("length: 1, attack: 0.2, highpass: 1760").GetPeak(), 0.031, 0.003);
    EXPECT_NEAR(RenderLayer("length: 5, decay: 0.5").GetFrameCount(), Waveform::FramesIn(1.5), 200);
}

TEST_F(SoundBakeTest, ALoopHasExactlyItsLengthWhateverItsName) {
    Write("sounds/hum.yaml", "{loop: 0.3, layers: [{length: 0.4, gain: 0.2}]}");
    Write("sounds/it's $(a) tune.abc", "X:1\n%%loop\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n|: C E z :|\n");
    ASSERT_EQ(Bake(), "");
    EXPECT_FLOAT_EQ(Engine::Asset<Engine::AudioClip>("hum")->GetLength(), 0.3f);
    EXPECT_NEAR(Engine::Asset<Engine::AudioClip>("it's $(a) tune")->GetLength(), 4, 0.0001);
}

TEST_F(SoundBakeTest, BadSoundsAreRefusedWithTheirLine) {
    Write("sounds/loud.yaml", "layers: [{length: 1, gain: 0.7}, {length: 1, gain: 0.7}]");
    Write("sounds/mute.yaml", "layers: []");
    Write("sounds/typo.yaml", "layers:\n  - {length: 1, pitch: C#}");
    Write("sounds/rests.abc", "X:1\nM:4/4\nL:1/4\nK:C\nz4 |\n");
    Write("sounds/short_bar.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4 |\nC3 | C4 | C4 |\n");
    const std::string errors = Bake();
    for (const char* expected :
         {"loud.yaml:1: the sound clips: it peaks at 1.40", "mute.yaml:1: the sound is silent",
          "typo.yaml:2: 'C#' is not a note", "rests.abc:1: the sound is silent", "short_bar.abc:6: Track 0 Bar"}) {
        EXPECT_THAT(errors, testing::HasSubstr(expected));
    }
}

}  // namespace
}  // namespace Bake
