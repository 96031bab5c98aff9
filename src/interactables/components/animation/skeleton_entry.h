#pragma once

#include <string>
#include <vector>

#include "engine/animation/track_entry.h"
#include "engine/runtime/random.h"

namespace Engine {
class FigurePlayer;
}

namespace Game::SkeletonEntry {

/// Frames of a clip that a rewind or a freeze steps to, so that the pose is the first or the last one without
/// reporting a completion.
inline constexpr float Rewound = 0.001f;
inline constexpr float BeforeEnd = 0.01f;

/// Somewhere in the clip's pass, so that copies of a prop do not move in step.
inline void JumpToRandomTime(Engine::TrackEntry& entry) {
    entry.SetTime(Engine::Random::Range(0.0f, entry.End));
}

/// Plays one of `idles` at random, then `rest` again in a loop; `idles` must not be empty.
void PlayRandomIdle(Engine::FigurePlayer& player, const std::vector<std::string>& idles, const std::string& rest);

}  // namespace Game::SkeletonEntry
