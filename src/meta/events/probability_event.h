#pragma once

#include <memory>
#include <string>

#include "meta/events/condition.h"

namespace Game {

/// One item-count rule of a collect event: while both conditions hold, a level receives `GetValue()` items (the
/// whole part, and one more with a chance equal to the fraction). The energy condition is tested against the lives,
/// the count condition against the items collected so far.
class ProbabilityEvent {
public:
    ProbabilityEvent() = default;
    ProbabilityEvent(std::shared_ptr<ICondition> energyCondition, std::shared_ptr<ICondition> countCondition,
                     float value);

    bool Comparison(int energy, int count) const;
    const ICondition* GetEnergyCondition() const { return _energyCondition.get(); }
    const ICondition* GetCountCondition() const { return _countCondition.get(); }
    float GetValue() const { return _value; }
    /// Both conditions alike and the values less than 0.001 apart.
    bool Equals(const ProbabilityEvent& other) const;

    void Describe(Engine::Fields& fields);

private:
    float _value = 0;
    std::shared_ptr<ICondition> _countCondition;
    std::shared_ptr<ICondition> _energyCondition;
};

/// A rule as a configuration writes it: up to two comparisons joined by "&&", such as "energy >= 3 && count < 10".
struct ConditionProbabilityPair {
    std::string Condition;
    float Probability = 0;

    /// Throws `std::invalid_argument` for a comparison without its operator or number, or with a number that is not
    /// an integer.
    ProbabilityEvent Parse() const;
    /// An unknown operator counts as equality; none at all as `Any`.
    static ECondition ParseCondition(std::string_view text);

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
