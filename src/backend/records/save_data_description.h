#pragma once

#include <string>

#include "engine/data/date_time.h"

namespace Game {

/// A record that the backend keeps for a player.
struct EntityDescription {
    std::string id;
    std::string type;
    Engine::DateTime created_at;
    Engine::DateTime updated_at;
};

/// The player's save in the cloud.
struct SaveDataDescription : EntityDescription {
    SaveDataDescription() = default;
    /// A save not yet in the cloud.
    explicit SaveDataDescription(std::string saveData) : save_data(std::move(saveData)) { type = "save_data"; }

    /// Set on the backend, it makes the game take this save whatever its level.
    bool force_use = false;
    /// The save's JSON; empty when the entity holds none.
    std::string save_data;
};

}  // namespace Game
