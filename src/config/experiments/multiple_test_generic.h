#pragma once

#include <functional>

#include "config/experiments/ab_test.h"

namespace Game {

/// A test of any number of options, chosen by cumulative limits of the bucket value.
class MultipleTestGeneric : public IMultipleTest {
public:
    using StartAction = std::function<void(DiContainer&, ABTestManager&, MultipleTestGeneric&)>;

    bool EnableForOldUsers = false;
    int DistributionId = 0;
    std::string Id;
    std::vector<std::string> Options;
    int SelectedOption = 0;
    StartAction StartHandler;
    std::vector<float> Chances{25, 50, 75, 100};
    int Version = 0;  ///< Kept in the save; nothing reads it.

    std::string GetId() const override { return NormalizeId(Id); }
    bool CompareId(std::string_view id) const override { return NormalizeId(id) == GetId(); }
    /// Empty when the saved selection has no option.
    std::string GetOptionValue() const override;
    int GetDistributionId() const override { return DistributionId; }
    bool AllowForOldUsers() const override { return EnableForOldUsers; }
    int GetOptionCount() const override { return static_cast<int>(Options.size()); }
    std::vector<float> GetChances() const override { return Chances; }

    /// The option wraps around the number of options.
    void Toggle(int option, DiContainer& container) override;
    void Toggle(DiContainer& container) override { Toggle(SelectedOption + 1, container); }
    void OnStart(DiContainer& container, ABTestManager& manager) override;

    std::vector<std::string> Arguments() const override { return Options; }
    int SelectedArgumentIndex() const override { return SelectedOption; }

    void Describe(Fields& fields) override;

protected:
    /// The option within the number of options; the option itself when there are none.
    int Wrap(int option) const;
};

}  // namespace Game
