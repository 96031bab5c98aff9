#pragma once

#include <optional>
#include <vector>

#include "engine/assets/yaml.h"

namespace Bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Frequencies that are passed in turn, evenly to the ear. An empty one switches a filter off.
struct Glide {
    double At(double fraction) const;

    std::vector<double> Points;
};

struct Wobble {
    /// From -`Depth` to `Depth`.
    double At(double seconds) const;

    double Rate = 0;
    double Depth = 0;
};

struct Partial {
    double Ratio = 1;
    double Gain = 1;
};

/// One layer of a recipe; recipe.h explains the fields.
struct SoundLayer {
    /// Throws `SourceError` for an unknown field or a value out of range.
    static SoundLayer Read(const Engine::YamlNode& node);

    Wave Shape = Wave::Sine;
    Glide Pitch{{440}};
    /// The fundamental comes first.
    std::vector<Partial> Partials{Partial{}};
    Wobble Vibrato;
    Wobble Tremolo;
    Glide Lowpass;
    Glide Highpass;
    double Resonance = 0.7;
    double Gain = 0.5;
    double Length = 0;
    double Attack = 0.002;
    std::optional<double> Decay;
    double Release = 0.01;
    double Start = 0;
    /// The frequency that each stroke starts on; none for a rest.
    std::vector<std::optional<double>> Notes;
    int Repeats = 1;
    double Step = 0;
};

/// Fails unless the node is a number within the bounds.
double ReadNumber(const Engine::YamlNode& node, double min, double max);

}  // namespace Bake
