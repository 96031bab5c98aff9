#pragma once

#include <optional>
#include <string>

#include "config/version/groups.h"

namespace Game {

/// A player's economy was moved by a migration rule.
struct EconomyMigrationEvent {
    std::string MigrationId;
    std::optional<EconomyGroup> EconomyType;  ///< Absent when the rule moved no economy group.
};

}  // namespace Game
