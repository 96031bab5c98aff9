/*
 * Reads one layer of a recipe from YAML into checked numbers, and evaluates glides and wobbles
 * over time. Read starts from the defaults in SoundLayer and takes tone, envelope and rhythm in
 * that order, since the rhythm builds on the pitch and length read before it. Absent optional
 * fields keep their defaults, while ReadNumber holds the given numbers to their bounds.
 */
#include "tools/bake/sounds/sound_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/data/enum.h"
#include "engine/data/format.h"

namespace Bake {

namespace {

using Engine::YamlNode;

constexpr double LongestSeconds = 30;
constexpr double ShortestSeconds = 0.0001;
constexpr double HighestHertz = 20000;

double ReadFrequency(const YamlNode& node) {
    const std::string& name = node.AsText();
    // Each letter stands at its distance in semitones from C.
    const size_t letter = std::string_view("C.D.EF.G.A.B").find(name[0]);
    // The dots only space out the letters and must not count as notes. Other text, empty text
    // included, is read as a number.
    if (letter == std::string_view::npos || name[0] == '.') {
        return ReadNumber(node, 1, HighestHertz);
    }
    const int accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    const int octave = name.back() - '0';
    // The exact length refuses names such as C10, whose last character alone would pass for an
    // octave.
    if (name.size() != (accidental == 0 ? 2 : 3) || octave < 0 || octave > 9) {
        node.Fail("'" + name + "' is not a note such as C5, F#4 or Bb3");
    }
    // F#4 gives 5 - 9 + 1 + 0 = -3, which is about 370 Hz. Octaves 0 to 9 span roughly 15 to 16744
    // Hz, so a note needs no further check against the bounds.
    const int semitonesFromA4 = static_cast<int>(letter) - 9 + accidental + (octave - 4) * 12;
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

void ReadOptional(const YamlNode* node, double& number, double min, double max) {
    if (node) {
        number = ReadNumber(*node, min, max);
    }
}

void ReadOptional(const YamlNode* node, Glide& glide) {
    if (!node) {
        return;
    }
    // The given frequencies replace the default pitch instead of following it.
    glide.Points.clear();
    for (const YamlNode& point : node->IsList() ? node->AsList() : std::vector{*node}) {
        glide.Points.push_back(ReadFrequency(point));
    }
    // Glide::At and ReadRhythm rely on there being a point; only a filter that is left out stays
    // without one.
    if (glide.Points.empty()) {
        node->Fail("a glide needs at least one frequency");
    }
}

void ReadOptional(const YamlNode* node, Wobble& wobble, double maxDepth) {
    if (node) {
        node->AllowOnly({"rate", "depth"});
        wobble = {ReadNumber((*node)["rate"], 0, HighestHertz), ReadNumber((*node)["depth"], 0, maxDepth)};
    }
}

Wave ReadWave(const YamlNode& node) {
    const std::optional<Wave> wave = Engine::ParseEnum<Wave>(node.AsText(), true);
    if (!wave || !Engine::IsDefined(*wave)) {
        node.Fail("a wave is sine, triangle, square, saw or noise");
    }
    return *wave;
}

Partial ReadPartial(const YamlNode& node) {
    if (node.AsList().size() != 2) {
        node.Fail("a partial is [ratio, gain]");
    }
    return {ReadNumber(node.Children[0], 0.1, 100), ReadNumber(node.Children[1], 0, 10)};
}

void ReadTone(const YamlNode& node, SoundLayer& layer) {
    if (const YamlNode* wave = node.Find("wave")) {
        layer.Shape = ReadWave(*wave);
    }
    if (const YamlNode* partials = node.Find("partials")) {
        // Appended to the default partial, so the fundamental stays: [[2.76, 0.4]] gives the
        // ratios 1 and 2.76.
        std::ranges::transform(partials->AsList(), std::back_inserter(layer.Partials), ReadPartial);
    }
    ReadOptional(node.Find("pitch"), layer.Pitch);
    ReadOptional(node.Find("vibrato"), layer.Vibrato, 48);
    ReadOptional(node.Find("lowpass"), layer.Lowpass);
    ReadOptional(node.Find("highpass"), layer.Highpass);
    ReadOptional(node.Find("resonance"), layer.Resonance, 0.1, 50);
}

void ReadEnvelope(const YamlNode& node, SoundLayer& layer) {
    // Read first because it is the upper bound for attack and release.
    layer.Length = ReadNumber(node["length"], ShortestSeconds, LongestSeconds);
    ReadOptional(node.Find("gain"), layer.Gain, 0, 100);
    // A depth above 1 would push the level below zero.
    ReadOptional(node.Find("tremolo"), layer.Tremolo, 1);
    ReadOptional(node.Find("attack"), layer.Attack, ShortestSeconds, layer.Length);
    ReadOptional(node.Find("release"), layer.Release, ShortestSeconds, layer.Length);
    if (const YamlNode* decay = node.Find("decay")) {
        layer.Decay = ReadNumber(*decay, ShortestSeconds, LongestSeconds);
    }
}

void ReadRhythm(const YamlNode& node, SoundLayer& layer) {
    // Set before the optional field is read, so that it serves as the default. A given step of 0
    // strikes all the notes together, as a chord.
    layer.Step = layer.Length;
    ReadOptional(node.Find("step"), layer.Step, 0, LongestSeconds);
    ReadOptional(node.Find("at"), layer.Start, 0, LongestSeconds);
    if (const YamlNode* repeat = node.Find("repeat")) {
        layer.Repeats = static_cast<int>(ReadNumber(*repeat, 1, 200));
    }
    const YamlNode* notes = node.Find("notes");
    if (!notes) {
        // A single stroke at the pitch as written, which the player transposes by a factor of 1.
        layer.Notes = {layer.Pitch.Points.front()};
        return;
    }
    for (const YamlNode& note : notes->AsList()) {
        layer.Notes.push_back(note.AsText() == "z" ? std::nullopt : std::optional(ReadFrequency(note)));
    }
}

}  // namespace

double Glide::At(double fraction) const {
    // Expects at least one point and a fraction from 0 to 1. For 400, 800, 200 and a fraction of
    // 0.75, the place is 1.5: halfway from 800 to 200 by ratio, which is 800 * 0.25^0.5 = 400. A
    // single point, or a fraction of 1, answers the last point.
    const double place = fraction * static_cast<double>(Points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= Points.size()) {
        return Points.back();
    }
    return Points[index] * std::pow(Points[index + 1] / Points[index], place - static_cast<double>(index));
}

double Wobble::At(double seconds) const {
    return Depth * std::sin(2 * std::numbers::pi * Rate * seconds);
}

SoundLayer SoundLayer::Read(const YamlNode& node) {
    node.AllowOnly({"wave", "pitch", "partials", "vibrato", "tremolo", "lowpass", "highpass", "resonance", "gain",
                    "length", "attack", "decay", "release", "at", "notes", "repeat", "step"});
    SoundLayer layer;
    ReadTone(node, layer);
    ReadEnvelope(node, layer);
    ReadRhythm(node, layer);
    return layer;
}

double ReadNumber(const YamlNode& node, double min, double max) {
    const double number = node.AsNumber();
    // Put as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(number >= min && number <= max)) {
        node.Fail(Engine::Format("{0} is not between {1} and {2}", number, min, max));
    }
    return number;
}

}  // namespace Bake
