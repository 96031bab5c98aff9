#pragma once

namespace Game {

/// The kinds of timed event. The values are stored in saves and designer data.
enum class EEventType {
    CollectItemOnLevel = 1,
    StrikeFive = 3,
    Halloween = 4,
};

}  // namespace Game
