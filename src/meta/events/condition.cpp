/*
 * Tests one number against a rule that may be nested. SimpleCondition compares it with a stored
 * value, while AllCondition and OrCondition hand the same number down to their members and combine
 * the answers. Equals compares two rules by structure, down through the lists.
 */
#include "meta/events/condition.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/data/fields.h"
#include "engine/data/record_type.h"

namespace Game {

namespace {

const RecordType<SimpleCondition, ICondition> simpleConditionType;
const RecordType<AllCondition, ICondition> allConditionType;
const RecordType<OrCondition, ICondition> orConditionType;

using ConditionList = std::vector<std::shared_ptr<ICondition>>;

bool SameConditions(const ConditionList& first, const ConditionList& second) {
    // Order and length count: the same conditions in another order are unequal. Two nulls match,
    // but a null and a condition don't.
    return std::ranges::equal(first, second,
                              [](const auto& a, const auto& b) { return a && b ? a->Equals(*b) : a == b; });
}

}  // namespace

bool SimpleCondition::Comparison(int target) const {
    // The number tested stands on the left: Less with a Value of 5 holds for 4 and fails for 5.
    switch (Condition) {
        case ECondition::Less:
            return target < Value;
        case ECondition::LessOrEqual:
            return target <= Value;
        case ECondition::Equal:
            return target == Value;
        case ECondition::MoreOrEqual:
            return target >= Value;
        case ECondition::More:
            return target > Value;
        case ECondition::Any:
            return true;
    }
    return false;
}

bool SimpleCondition::Equals(const ICondition& other) const {
    const auto* simple = dynamic_cast<const SimpleCondition*>(&other);
    // Value is compared even for Any, so two such conditions with different values are unequal.
    return simple && simple->Condition == Condition && simple->Value == Value;
}

void SimpleCondition::Describe(Fields& fields) {
    fields("Condition", Condition);
    fields("Value", Value);
}

bool AllCondition::Comparison(int target) const {
    // A null member is passed over as if it held.
    return std::ranges::all_of(Conditions,
                               [target](const auto& condition) { return !condition || condition->Comparison(target); });
}

bool AllCondition::Equals(const ICondition& other) const {
    const auto* all = dynamic_cast<const AllCondition*>(&other);
    return all && SameConditions(Conditions, all->Conditions);
}

void AllCondition::Describe(Fields& fields) {
    fields("Conditions", Conditions);
}

bool OrCondition::Comparison(int target) const {
    // Here a null member counts as failing, so a list of nulls alone fails, while AllCondition
    // accepts it.
    return std::ranges::any_of(Conditions,
                               [target](const auto& condition) { return condition && condition->Comparison(target); });
}

bool OrCondition::Equals(const ICondition& other) const {
    const auto* any = dynamic_cast<const OrCondition*>(&other);
    return any && SameConditions(Conditions, any->Conditions);
}

void OrCondition::Describe(Fields& fields) {
    fields("Conditions", Conditions);
}

}  // namespace Game
