/*
 * Reads and writes a group's decibels in the mixer, whose GainOf turns them into gain.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"

namespace Engine {

void Audio::SetDecibels(AudioGroup group, float decibels) {
    Runtime::Get<Mixer>().DecibelsOf(group) = decibels;
}

float Audio::GetDecibels(AudioGroup group) {
    return Runtime::Get<Mixer>().DecibelsOf(group);
}

}  // namespace Engine
