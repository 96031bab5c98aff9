/*
 * Turns textual rules into pairs of integer conditions with a value, and evaluates or compares
 * them. `Parse` splits the rule at "&&" and has `ParsePart` build one condition per quantity, with
 * `ParseCondition` mapping the operator. The resulting event holds its conditions through shared
 * pointers, and `Comparison` requires both to pass.
 */
#include "meta/events/probability_event.h"

#include <cmath>
#include <stdexcept>

#include "core/prelude.h"
#include "engine/data/fields.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Game {

namespace {

constexpr float ValueTolerance = 0.001f;

// Two null conditions are alike, while a null one differs from a present one, even one built with
// `Any`.
bool SameCondition(const ICondition* first, const ICondition* second) {
    return first && second ? first->Equals(*second) : first == second;
}

/// The first piece that names the quantity, split into name, operator and number; a missing one compares as `Any`.
std::shared_ptr<ICondition> ParsePart(const std::vector<std::string>& pieces, std::string_view quantity) {
    for (const std::string& piece : pieces) {
        // A substring match over the whole piece, so the order of the comparisons in the rule does
        // not matter and the first match wins.
        if (piece.find(quantity) == std::string::npos) {
            continue;
        }
        // " count < 10" gives "count", "<" and "10". The name, operator and number need blanks
        // between them: "count<10" is a single token and throws.
        const std::vector<std::string> tokens = SplitAny(piece, Blanks, SplitMode::SkipEmpty);
        if (tokens.size() < 3) {
            throw std::invalid_argument("The rule \"" + piece + "\" lacks its operator or its number");
        }
        const std::optional<int> number = ParseInt(tokens[2]);
        if (!number) {
            throw std::invalid_argument("The rule \"" + piece + "\" compares with no integer");
        }
        return std::make_shared<SimpleCondition>(ConditionProbabilityPair::ParseCondition(tokens[1]), *number);
    }
    return std::make_shared<SimpleCondition>(ECondition::Any, 0);
}

}  // namespace

ProbabilityEvent::ProbabilityEvent(std::shared_ptr<ICondition> energyCondition,
                                   std::shared_ptr<ICondition> countCondition, float value)
    : _value(value), _countCondition(std::move(countCondition)), _energyCondition(std::move(energyCondition)) {}

bool ProbabilityEvent::Comparison(int energy, int count) const {
    // A null condition sets no limit, so a default-constructed event passes for every energy and
    // count.
    const bool energyHolds = !_energyCondition || _energyCondition->Comparison(energy);
    return energyHolds && (!_countCondition || _countCondition->Comparison(count));
}

bool ProbabilityEvent::Equals(const ProbabilityEvent& other) const {
    return SameCondition(GetEnergyCondition(), other.GetEnergyCondition()) &&
           SameCondition(GetCountCondition(), other.GetCountCondition()) &&
           std::abs(_value - other._value) < ValueTolerance;
}

void ProbabilityEvent::Describe(Fields& fields) {
    fields("value", _value);
    fields("countCondition", _countCondition);
    fields("energyCondition", _energyCondition);
}

ProbabilityEvent ConditionProbabilityPair::Parse() const {
    const std::vector<std::string> pieces = Split(Condition, "&&", SplitMode::SkipEmpty);
    return {ParsePart(pieces, "energy"), ParsePart(pieces, "count"), Probability};
}

ECondition ConditionProbabilityPair::ParseCondition(std::string_view text) {
    if (text.empty()) {
        return ECondition::Any;
    }
    if (text == ">") {
        return ECondition::More;
    }
    if (text == ">=") {
        return ECondition::MoreOrEqual;
    }
    if (text == "<=") {
        return ECondition::LessOrEqual;
    }
    if (text == "<") {
        return ECondition::Less;
    }
    // Everything unmatched ends here, so "==" and "=" both mean equality, and so does a mistyped
    // "=>".
    return ECondition::Equal;
}

void ConditionProbabilityPair::Describe(Fields& fields) {
    fields("Condition", Condition);
    fields("Probability", Probability);
}

}  // namespace Game
