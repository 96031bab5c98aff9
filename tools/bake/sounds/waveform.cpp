/*
 * Measures and adjusts sound held as interleaved float samples. The measuring methods leave the
 * samples alone, while Amplify, FoldIntoLoop and TrimSilence change them in place and keep whole
 * frames. CheckLevel builds on GetPeak and reports a bad level by throwing.
 */
#include "tools/bake/sounds/waveform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/data/format.h"

namespace Bake {

namespace {

constexpr float InaudibleLevel = 0.0005f;
constexpr float QuietestPeak = 0.01f;

}  // namespace

size_t Waveform::FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

float Waveform::GetPeak() const {
    float peak = 0;
    for (const float sample : Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Waveform::GetLoudness() const {
    double sum = 0;
    for (const float sample : Samples) {
        sum += sample * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(Samples.size())));
}

void Waveform::Amplify(float gain) {
    for (float& sample : Samples) {
        sample *= gain;
    }
}

void Waveform::FoldIntoLoop(double seconds) {
    // At least one frame is kept, so the modulo below never divides by zero. The size is a
    // multiple of Channels, so a folded sample stays in its channel: with a size of 4 in stereo,
    // sample 9 is added to sample 1, both on the right.
    const size_t size = std::max<size_t>(FramesIn(seconds), 1) * Channels;
    for (size_t index = size; index < Samples.size(); ++index) {
        Samples[index % size] += Samples[index];
    }
    // A sound shorter than the loop is filled up with silence here.
    Samples.resize(size);
}

void Waveform::TrimSilence() {
    while (!Samples.empty() && std::abs(Samples.back()) < InaudibleLevel) {
        Samples.pop_back();
    }
    // The loop above can stop in the middle of a frame, so the count is rounded up: 5 samples in
    // stereo become (5 + 1) / 2 * 2 = 6, the last one being zero.
    Samples.resize((Samples.size() + Channels - 1) / Channels * Channels);
}

void Waveform::CheckLevel() const {
    // A waveform without samples has a peak of 0 and so counts as silent.
    const float peak = GetPeak();
    if (peak < QuietestPeak) {
        throw std::runtime_error("the sound is silent");
    }
    if (peak > 1) {
        throw std::runtime_error(Engine::Format("the sound clips: it peaks at {0:F2}, and 1 is the most", peak));
    }
}

}  // namespace Bake
