#pragma once

#include <memory>
#include <vector>

#include "meta/events/event_enums.h"

namespace Engine {
class Fields;
}

namespace Game {

/// A test of one number, as the item-count rules of a collect event are written.
class ICondition {
public:
    virtual ~ICondition() = default;

    virtual bool Comparison(int target) const = 0;
    virtual bool Equals(const ICondition& other) const = 0;
    virtual void Describe(Engine::Fields& fields) = 0;
};

/// The number against one value; `Any` holds for every number.
class SimpleCondition final : public ICondition {
public:
    ECondition Condition = ECondition::Any;
    int Value = 0;

    SimpleCondition() = default;
    SimpleCondition(ECondition condition, int value) : Condition(condition), Value(value) {}

    bool Comparison(int target) const override;
    bool Equals(const ICondition& other) const override;
    void Describe(Engine::Fields& fields) override;
};

/// Every one of the conditions; none holds.
class AllCondition final : public ICondition {
public:
    std::vector<std::shared_ptr<ICondition>> Conditions;

    bool Comparison(int target) const override;
    bool Equals(const ICondition& other) const override;
    void Describe(Engine::Fields& fields) override;
};

/// At least one of the conditions; none fails.
class OrCondition final : public ICondition {
public:
    std::vector<std::shared_ptr<ICondition>> Conditions;

    bool Comparison(int target) const override;
    bool Equals(const ICondition& other) const override;
    void Describe(Engine::Fields& fields) override;
};

}  // namespace Game
