/*
 * Starts a randomly picked clip and queues the resting one behind it as a loop, so callers need no
 * completion handler.
 */
#include "interactables/components/animation/skeleton_entry.h"

#include "engine/animation/figure_player.h"

namespace Game::SkeletonEntry {

void PlayRandomIdle(Engine::FigurePlayer& player, const std::vector<std::string>& idles, const std::string& rest) {
    const std::string& idle = idles[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(idles.size())))];
    player.Play(idle);
    player.Queue(rest, true);
}

}  // namespace Game::SkeletonEntry
