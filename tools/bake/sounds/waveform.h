#pragma once

#include <cstddef>
#include <vector>

namespace Bake {

/// Uncompressed sound: samples from -1 to 1, the channels interleaved.
struct Waveform {
    static constexpr int SampleRate = 44100;

    static size_t FramesIn(double seconds);

    size_t GetFrameCount() const { return Samples.size() / Channels; }
    float GetPeak() const;
    /// The root of the mean square.
    float GetLoudness() const;

    void Amplify(float gain);
    /// Cuts it to this length and lays what rings on beyond it over the beginning, so that it repeats without a seam.
    void FoldIntoLoop(double seconds);
    /// Drops the end that is too quiet to hear.
    void TrimSilence();

    /// Throws when it is too quiet to be heard or too loud to be stored.
    void CheckLevel() const;

    int Channels = 1;
    std::vector<float> Samples;
};

}  // namespace Bake
