/*
 * Stores the switch of an on/off test, runs its start handler and describes the fields that are
 * read and written by name.
 */
#include "config/experiments/ab_test_generic.h"

#include "engine/data/fields.h"
#include "engine/data/record_type.h"

namespace Game {

const RecordType<ABTestGeneric, IABTest> abTestGenericType;

void ABTestGeneric::Toggle(bool enabled, DiContainer& /*container*/) {
    Enabled = enabled;
}

void ABTestGeneric::OnStart(DiContainer& container, ABTestManager& manager) {
    // A test loaded from the save has no handler, and calling an empty `std::function` throws.
    if (StartHandler) {
        StartHandler(container, manager, *this);
    }
}

void ABTestGeneric::Describe(Fields& fields) {
    fields("Chance", Chance);
    fields("DisabledOption", DisabledOption);
    fields("DistributionId", DistributionId);
    fields("Enabled", Enabled);
    fields("EnabledOption", EnabledOption);
    fields("Id", Id);
    fields("AllowOldUsers", AllowOldUsers);
}

}  // namespace Game
