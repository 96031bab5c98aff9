#pragma once

namespace Game {

/// Which sequence of levels a designer row belongs to: the main one or the seasonal event's. Names and numbers are
/// data: never reorder or rename.
enum class EEventLevelType { Linear = 0, Halloween = 1 };

}  // namespace Game
