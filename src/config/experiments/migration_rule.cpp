/*
 * Lists the fields of a migration rule and of its option changes under fixed names, for whatever
 * Fields object walks through them.
 */
#include "config/experiments/migration_rule.h"

#include "engine/data/fields.h"

namespace Game {

void Rule::Describe(Fields& fields) {
    fields("OldOptionValue", OldOptionValue);
    fields("NewOptionValues", NewOptionValues);
    fields("Chance", Chance);
}

void MigrationRule::Describe(Fields& fields) {
    fields("Test", Test);
    fields("Rules", Rules);
    fields("DistributionId", DistributionId);
    fields("VersionAbTest", VersionAbTest);
}

}  // namespace Game
