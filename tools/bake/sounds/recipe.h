#pragma once

#include "engine/assets/yaml.h"
#include "tools/bake/sounds/waveform.h"

namespace Bake {

/// Synthesises a sound effect: layers of waves or noise, each struck once or several times, added together.
///
///     layers:
///       - {wave: triangle, notes: [C5, E5, G5], step: 0.08, length: 0.4, decay: 0.15, gain: 0.3}
///       - {wave: noise, length: 0.05, decay: 0.02, lowpass: [6000, 900], gain: 0.2}
///     echo: {delay: 0.12, feedback: 0.25}   # optional
///     loop: 2                               # optional: exactly this long, with the tail laid over the beginning
///
/// Times are seconds. A frequency is hertz or a note such as F#4 or Bb3, and a list of them glides evenly from one to
/// the next over the length of a stroke. A layer needs only `length`:
///
///     wave       sine (the default), triangle, square, saw or noise
///     pitch      a frequency or a glide; A4 by default
///     partials   overtones as [ratio, gain] pairs, such as [[2.76, 0.4], [5.4, 0.2]] for a bell; high ones die sooner
///     vibrato    {rate, depth}: the pitch wavers by `depth` semitones; a rate above 50 sounds rough or metallic
///     tremolo    {rate, depth}: the loudness dips by `depth`, from 0 to 1
///     lowpass    a frequency or a glide; `highpass` likewise
///     resonance  how the filters ring: 0.7, the default, is flat and 10 whistles
///     gain       0.5 by default
///     length     of one stroke, which rises in `attack` (0.002), falls to a tenth in each `decay` (by default it
///                holds), and fades out in its last `release` (0.01)
///     at         when the first stroke starts
///     notes      a stroke for each, with `pitch` moved to start on it; `z` is a rest
///     repeat     how often the stroke or the notes are played
///     step       from one stroke to the next; `length` by default
Waveform RenderRecipe(const Engine::YamlNode& recipe);

}  // namespace Bake
