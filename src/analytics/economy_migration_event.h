#pragma once

#include <optional>
#include <string>

namespace Game {

/// A player's economy was moved by a migration, sent as "economy_migration" {"migration_id", "type_economy"}.
struct EconomyMigrationEvent {
    std::string MigrationId;
    /// The kind of migration in underscore case, such as "inflation_new_economy"; absent when the rule names none.
    std::optional<std::string> EconomyType;
};

}  // namespace Game
