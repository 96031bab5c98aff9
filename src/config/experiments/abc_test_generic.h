/*
 * Answers the test interface straight from plain fields, with the selection held as an index into
 * Options that both Toggle methods change.
 */
#pragma once

#include <functional>

#include "config/experiments/ab_test.h"

namespace Game {

/// A test of three options, chosen by two limits of the bucket value.
class ABCTestGeneric : public IABCTest {
public:
    using StartAction = std::function<void(DiContainer&, ABTestManager&, ABCTestGeneric&)>;

    std::vector<std::string> Options{"A", "B", "C"};
    std::vector<float> Chances{34, 64};
    int SelectedOption = 0;
    int DistributionId = 0;
    std::string Id;
    bool AllowOldUsers = false;
    // May be empty. Describe does not list it, so it has to be set in code.
    StartAction StartHandler;

    std::string GetId() const override { return NormalizeId(Id); }
    // Both sides are normalized, so a caller may pass an id in any form that NormalizeId makes
    // equal.
    bool CompareId(std::string_view id) const override { return NormalizeId(id) == GetId(); }
    /// Empty when the saved selection has no option.
    std::string GetOptionValue() const override;
    int GetDistributionId() const override { return DistributionId; }
    bool AllowForOldUsers() const override { return AllowOldUsers; }
    std::string GetAValue() const override { return OptionAt(0); }
    std::string GetBValue() const override { return OptionAt(1); }
    std::string GetCValue() const override { return OptionAt(2); }
    std::vector<float> GetChances() const override { return Chances; }

    void Toggle(int option, DiContainer& container) override;
    // Steps through 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0. The 3 is fixed and does not
    // follow the size of Options.
    void Toggle(DiContainer& container) override { Toggle((SelectedOption + 1) % 3, container); }
    void OnStart(DiContainer& container, ABTestManager& manager) override;

    std::vector<std::string> Arguments() const override { return Options; }
    int SelectedArgumentIndex() const override { return SelectedOption; }

    void Describe(Fields& fields) override;

private:
    std::string OptionAt(int index) const;
};

}  // namespace Game
