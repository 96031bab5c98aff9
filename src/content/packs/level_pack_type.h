#pragma once

namespace Game {

/// What the pack loading window is fetching.
enum class LevelPackType { LineLevels, EventsLevels, ChallengeLevels, Other };

}  // namespace Game
