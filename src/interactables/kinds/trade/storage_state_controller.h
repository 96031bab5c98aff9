#pragma once

#include "interactables/framework/state_controller.h"

namespace Game {

/// A pile or barn that workers take from `Count` times. Its states are its looks: it moves to the next when half of
/// the portions are gone, and again when none is left.
class StorageStateController final : public StateController {
public:
    /// Takes on states before this one are not counted.
    int ActiveFromState = 0;
    /// Portions left.
    int Count = 5;
    /// When not 0, the count at which the half-way look starts; otherwise half of `Count`.
    int CustomHalfCount = 0;

    void Describe(Fields& fields) override;
    void Initialize() override;

    void OnInteractionFinished(int multiplier) override;
    /// No hammer on storages.
    bool IsAvailableBonus() const override { return false; }
    /// Everything it still holds: the current gift once for every portion left.
    ResourceStacks GetGiveResources() const override;
    /// Skipping to the end empties it.
    void ToEndState() override;

    /// Portions left, while the current look gives something.
    int GetRestStacksCount() const;
    /// Units left of the first kind it gives, while the current look gives something.
    int GetRestCount() const;

private:
    const ResourceStacks* GetCurrentGive() const;

    int _halfResourceCount = 2;
};

}  // namespace Game
