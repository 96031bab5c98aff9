/*
 * Runs a test whose selection is an index into its list of options. Toggling wraps the index,
 * while reading checks it, since a loaded index need not fit the list.
 */
#include "config/experiments/multiple_test_generic.h"

#include "engine/data/fields.h"
#include "engine/data/record_type.h"

namespace Game {

const RecordType<MultipleTestGeneric, IMultipleTest> multipleTestGenericType;

std::string MultipleTestGeneric::GetOptionValue() const {
    const bool isKnown = SelectedOption >= 0 && SelectedOption < GetOptionCount();
    return isKnown ? Options[static_cast<size_t>(SelectedOption)] : std::string();
}

int MultipleTestGeneric::Wrap(int option) const {
    const int count = GetOptionCount();
    // With four options, 4 gives 0 and -1 gives 3. The check for zero keeps the remainder from
    // dividing by zero.
    return count == 0 ? option : ((option % count) + count) % count;
}

void MultipleTestGeneric::Toggle(int option, DiContainer& /*container*/) {
    SelectedOption = Wrap(option);
}

void MultipleTestGeneric::OnStart(DiContainer& container, ABTestManager& manager) {
    // Calling an empty std::function throws, so a test without a handler starts with no action.
    if (StartHandler) {
        StartHandler(container, manager, *this);
    }
}

void MultipleTestGeneric::Describe(Fields& fields) {
    fields("EnableForOldUsers", EnableForOldUsers);
    fields("DistributionId", DistributionId);
    fields("Id", Id);
    fields("Options", Options);
    fields("SelectedOption", SelectedOption);
    fields("Chances", Chances);
    fields("Version", Version);
}

}  // namespace Game
