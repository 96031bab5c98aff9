/*
 * Keeps the selection as an index and turns it into an option's text only on reading, while
 * OnStart hands over to an optional handler.
 */
#include "config/experiments/abc_test_generic.h"

#include "engine/data/fields.h"
#include "engine/data/record_type.h"

namespace Game {

const RecordType<ABCTestGeneric, IABCTest> abcTestGenericType;

std::string ABCTestGeneric::GetOptionValue() const {
    return OptionAt(SelectedOption);
}

std::string ABCTestGeneric::OptionAt(int index) const {
    const bool isKnown = index >= 0 && index < static_cast<int>(Options.size());
    // An index outside the list, such as 3 with three options, gives an empty string instead of a
    // read past the end.
    return isKnown ? Options[static_cast<size_t>(index)] : std::string();
}

void ABCTestGeneric::Toggle(int option, DiContainer& /*container*/) {
    SelectedOption = option;
}

void ABCTestGeneric::OnStart(DiContainer& container, ABTestManager& manager) {
    if (StartHandler) {
        StartHandler(container, manager, *this);
    }
}

void ABCTestGeneric::Describe(Fields& fields) {
    fields("Options", Options);
    fields("Chances", Chances);
    fields("SelectedOption", SelectedOption);
    fields("DistributionId", DistributionId);
    fields("Id", Id);
    fields("AllowOldUsers", AllowOldUsers);
}

}  // namespace Game
