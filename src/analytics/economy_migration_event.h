#pragma once

#include <optional>
#include <string>

#include "analytics/analytics_event_record.h"

namespace Game {

/// A player's economy was moved by a migration: "economy_migration" {"migration_id", "type_economy"}, the latter only
/// when the migration names a kind, such as "inflation_new_economy".
class EconomyMigrationEvent final : public AnalyticsEventRecord {
public:
    EconomyMigrationEvent(const std::string& migrationId, const std::optional<std::string>& typeEconomy);
};

}  // namespace Game
