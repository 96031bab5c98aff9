#pragma once

#include <string>

#include "engine/data/date_time.h"

namespace Game {

/// A friend at a social service who also plays.
struct FriendDescription {
    std::string external_id;  ///< The friend's id at the social service.
    std::string id;           ///< The backend's profile id.
    std::string name;
    int last_level = 0;
    int medal_count = 0;
    int help_count = 0;
    Engine::DateTime last_active_at;
    std::string team_id;
    std::string team_name;
};

}  // namespace Game
