#pragma once

namespace Game {

/// Where a level pack came from this run.
enum class EPackSource { Local, Network };

}  // namespace Game
