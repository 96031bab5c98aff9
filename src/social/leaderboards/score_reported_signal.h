#pragma once

#include <string>

namespace Game {

/// The player's score for a platform's board, such as that of the Google Play games service.
struct ScoreReportedSignal {
    std::string BoardId;
    long long Score = 0;
};

}  // namespace Game
