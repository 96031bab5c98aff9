/*
 * Maps the running time of an entry to its place within a pass.
 */
#include "engine/animation/track_entry.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip.h"

namespace Engine {

TrackEntry::TrackEntry(std::shared_ptr<const Clip> clip, bool loop)
    : Loop(loop), End(clip->Duration), _clip(std::move(clip)) {}

const std::string& TrackEntry::GetName() const {
    return _clip->Name;
}

float TrackEntry::GetDuration() const {
    return _clip->Duration;
}

float TrackEntry::GetClipTime() const {
    return std::min(static_cast<float>(_time - GetPassStart()), End);
}

double TrackEntry::GetPassStart() const {
    // Time 5 with `End` 2 gives 4, hence clip time 1. An `End` of 0 must not divide.
    return Loop && End > 0 ? std::floor(_time / End) * End : 0;
}

}  // namespace Engine
