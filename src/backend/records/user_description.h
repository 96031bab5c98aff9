#pragma once

#include <string>

#include "engine/data/date_time.h"
#include "social/clans/clan_role.h"

namespace Game {

/// A player as the backend knows them. The names of the fields are also the keys of the older server's user record.
struct UserDescription {
    std::string id;  ///< The backend's profile id.
    int last_level = 0;
    int medal_count = 0;
    std::string name;
    Engine::DateTime last_active_at;
    int help_count = 0;  ///< Lives given to teammates.
    /// The backend sends only the address, so this stays empty in what it sends.
    std::string avatar_base64;
    std::string avatar_url;
    std::string team_id;  ///< Empty without a team.
    std::string team_name;
    EClanRole team_role = EClanRole::NONE;

    int GetScore() const { return last_level + medal_count; }
    /// By medals, then by level; a missing player comes first.
    int CompareTo(const UserDescription* other) const;
    std::string ToString() const;

    bool operator==(const UserDescription&) const = default;
};

}  // namespace Game
