#pragma once

#include <vector>

#include "backend/records/user_description.h"

namespace Game {

/// A team, which the backend keeps as a group.
struct TeamDescription {
    std::string id;
    std::string owner;  ///< The owner's profile id.
    std::string name;
    bool is_open = false;  ///< Anyone may join without asking.
    std::string language;
    std::string country;
    std::string city;
    int score = 0;
    int min_level = 0;  ///< The level from which a player may join.
    std::string description;
    int member_count = 0;
    std::vector<UserDescription> members;
    std::vector<std::string> ban_list;  ///< Profile ids.
    Engine::DateTime created_at;
    Engine::DateTime updated_at;
    std::string chat_id;
    EClanRole team_role = EClanRole::NONE;  ///< The player's own role in it.
};

}  // namespace Game
