#pragma once

namespace Game {

/// The items that a timed event scatters over its levels. Names and numbers are data.
enum class EItemType { Key };

}  // namespace Game
