#pragma once

namespace Game {

/// Main way points are where objects stand and workers are sent; additional ones only shape the roads.
enum class EWayPointType { Main, Additional };

}  // namespace Game
