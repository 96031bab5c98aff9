/*
 * Adds to the generic on/off test the lists of level groups or countries that it is aimed at, and
 * describes them after the base fields.
 */
#include "config/experiments/targeted_ab_tests.h"

#include "engine/data/fields.h"
#include "engine/data/record_type.h"

namespace Game {

const RecordType<ABTestForConcreteGroup, IABTest> abTestForConcreteGroupType;
const RecordType<ABTestForCountry, IABTest> abTestForCountryType;

void ABTestForConcreteGroup::Describe(Fields& fields) {
    ABTestGeneric::Describe(fields);
    fields("EnabledGroups", EnabledGroups);
    fields("DisabledGroups", DisabledGroups);
}

void ABTestForCountry::Describe(Fields& fields) {
    ABTestGeneric::Describe(fields);
    fields("EnabledCountries", EnabledCountries);
}

}  // namespace Game
