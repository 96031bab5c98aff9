/*
 * Renders a recipe by adding its layers into one mix, then applies the echo, the loop or the
 * trimming, and the level check. For each stroke, a player works out pitch, tone, filters and
 * envelope sample by sample, carrying phase and filter state along. Noise is seeded by a layer's
 * position in the list, so it repeats exactly from bake to bake but differs between layers.
 */
#include "tools/bake/sounds/recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/bake/sounds/sound_layer.h"

namespace Bake {

namespace {

/// A two-pole state-variable filter, which stays stable while its cut-off glides.
class ToneFilter {
public:
    struct Bands {
        double Low;
        double High;
    };

    // The two fields hold the state of the integrators, not the last outputs, so samples must pass
    // through once each and in order. The cut-off has to stay below half the sample rate, where
    // the tangent runs off to infinity.
    Bands Split(double sample, double hertz, double resonance) {
        const double gain = std::tan(std::numbers::pi * hertz / Waveform::SampleRate);
        const double feedback = gain + 1 / resonance;
        const double high = (sample - feedback * _band - _low) / (1 + gain * feedback);
        const double band = gain * high + _band;
        const double low = gain * band + _low;
        _band = gain * high + band;
        _low = gain * band + low;
        return {low, high};
    }

private:
    double _band = 0;
    double _low = 0;
};

/// A rising ramp whose drop is rounded over a sample either way, which keeps high notes from aliasing.
double SawAt(double cycles, double cyclesPerSample) {
    const double phase = cycles - std::floor(cycles);
    // At 0.1 cycles a sample, phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.9 + 0.25
    // = -0.65, so the drop passes through the middle instead of jumping from 1 to -1.
    const double after = std::max(0.0, 1 - phase / cyclesPerSample);
    const double before = std::max(0.0, 1 - (1 - phase) / cyclesPerSample);
    return 2 * phase - 1 + after * after - before * before;
}

/// Plays the strokes of one layer.
class LayerPlayer {
public:
    LayerPlayer(SoundLayer layer, unsigned seed) : _layer(std::move(layer)), _noise(seed) {}

    void AddTo(Waveform& mix) {
        const size_t strokes = _layer.Notes.size() * _layer.Repeats;
        for (size_t stroke = 0; stroke < strokes; ++stroke) {
            // A rest makes no sound but still takes up its step.
            if (const std::optional<double> note = _layer.Notes[stroke % _layer.Notes.size()]) {
                const double start = _layer.Start + _layer.Step * static_cast<double>(stroke);
                // The factor moves the whole glide: a pitch of [440, 220] with a note of 880 gives
                // 2, so the stroke glides from 880 to 440.
                Strike(*note / _layer.Pitch.Points.front(), Waveform::FramesIn(start), mix.Samples);
            }
        }
    }

private:
    void Strike(double transposition, size_t start, std::vector<float>& mix) {
        const size_t frames = Waveform::FramesIn(_layer.Length);
        mix.resize(std::max(mix.size(), start + frames));
        // Cleared so that the ringing of one stroke does not leak into the next. The noise
        // generator runs on, so repeated strokes of noise differ.
        _lowpass = _highpass = {};
        double cycles = 0;
        for (size_t frame = 0; frame < frames; ++frame) {
            const double time = static_cast<double>(frame) / Waveform::SampleRate;
            const double bend = transposition * std::exp2(_layer.Vibrato.At(time) / 12);
            const double cyclesPerSample = _layer.Pitch.At(time / _layer.Length) * bend / Waveform::SampleRate;
            const double tone = Filter(GetTone(time, cycles, cyclesPerSample), time / _layer.Length);
            mix[start + frame] += static_cast<float>(tone * GetLevel(time));
            // Summing the phase, rather than multiplying time by frequency, keeps the wave
            // unbroken while the pitch glides or wavers.
            cycles += cyclesPerSample;
        }
    }

    double GetTone(double time, double cycles, double cyclesPerSample) {
        double tone = 0;
        for (const Partial& partial : _layer.Partials) {
            // A partial at or above half the sample rate would fold back as a false lower tone.
            if (cyclesPerSample * partial.Ratio < 0.5) {
                // At ratio 4 a partial dies twice as fast: a decay of 0.2 takes it to a tenth in
                // 0.1 seconds.
                const double left = _layer.Decay ? std::pow(0.1, time / *_layer.Decay * std::sqrt(partial.Ratio)) : 1;
                tone += Oscillate(cycles * partial.Ratio, cyclesPerSample * partial.Ratio) * partial.Gain * left;
            }
        }
        return tone;
    }

    double Oscillate(double cycles, double cyclesPerSample) {
        switch (_layer.Shape) {
            case Wave::Triangle:
                return 1 - 4 * std::abs(std::remainder(cycles - 0.25, 1));
            case Wave::Square:
                // Two saws half a cycle apart differ by 1, then by -1, and pass on their rounded
                // edges.
                return SawAt(cycles + 0.5, cyclesPerSample) - SawAt(cycles, cyclesPerSample);
            case Wave::Saw:
                return SawAt(cycles, cyclesPerSample);
            case Wave::Noise:
                return 2.0 * static_cast<double>(_noise()) / std::mt19937::max() - 1;
            case Wave::Sine:
                break;
        }
        return std::sin(2 * std::numbers::pi * cycles);
    }

    double Filter(double sample, double fraction) {
        if (!_layer.Lowpass.Points.empty()) {
            sample = _lowpass.Split(sample, _layer.Lowpass.At(fraction), _layer.Resonance).Low;
        }
        if (!_layer.Highpass.Points.empty()) {
            sample = _highpass.Split(sample, _layer.Highpass.At(fraction), _layer.Resonance).High;
        }
        return sample;
    }

    double GetLevel(double time) const {
        const double edges = std::min({1.0, time / _layer.Attack, (_layer.Length - time) / _layer.Release});
        // The tremolo only ever lowers the level: with a depth of 0.4 the factor runs between 0.6
        // and 1.
        return _layer.Gain * edges * (1 - (_layer.Tremolo.Depth - _layer.Tremolo.At(time)) / 2);
    }

    SoundLayer _layer;
    std::mt19937 _noise;
    ToneFilter _lowpass;
    ToneFilter _highpass;
};

void AddEcho(const Engine::YamlNode& echo, Waveform& mix) {
    echo.AllowOnly({"delay", "feedback"});
    const size_t delay = Waveform::FramesIn(ReadNumber(echo["delay"], 0.001, 2));
    const auto feedback = static_cast<float>(ReadNumber(echo["feedback"], 0.01, 0.95));
    // Counts the repeats until one falls to a thousandth: a feedback of 0.5 gives 9.97, rounded up
    // to 10.
    const auto audibleRepeats = static_cast<size_t>(std::ceil(std::log(0.001f) / std::log(feedback)));
    mix.Samples.resize(mix.Samples.size() + delay * audibleRepeats);
    // Going forwards in place, each sample read already holds the earlier echoes, so one pass
    // yields all the repeats.
    for (size_t index = delay; index < mix.Samples.size(); ++index) {
        mix.Samples[index] += mix.Samples[index - delay] * feedback;
    }
}

}  // namespace

Waveform RenderRecipe(const Engine::YamlNode& recipe) {
    recipe.AllowOnly({"layers", "echo", "loop"});
    Waveform mix;
    unsigned seed = 0;
    for (const Engine::YamlNode& layer : recipe["layers"].AsList()) {
        LayerPlayer(SoundLayer::Read(layer), ++seed).AddTo(mix);
    }
    // The echo comes first so that its tail is there when the mix is looped or trimmed.
    if (const Engine::YamlNode* echo = recipe.Find("echo")) {
        AddEcho(*echo, mix);
    }
    if (const Engine::YamlNode* loop = recipe.Find("loop")) {
        mix.FoldIntoLoop(ReadNumber(*loop, 0.05, 60));
    } else {
        mix.TrimSilence();
    }
    mix.CheckLevel();
    return mix;
}

}  // namespace Bake
