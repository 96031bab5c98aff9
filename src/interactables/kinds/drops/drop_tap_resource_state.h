#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

/// A state that scatters collectables around its object instead of filling the stock: one for each entry of its
/// list, every time a worker finishes on it, or at once on entry when it moves straight on.
class DropTapResourceState : public BaseState {
public:
    std::vector<AdditionalResourceDropSettings> ResourceDropSettings;
    /// Throws on entry and moves the object on in the same step.
    bool SpawnResourceOnEnterAndNextState = false;
    /// The collectable made last.
    SceneObject* Resource = nullptr;

    void Describe(Fields& fields) override;
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsShowingHint() const override { return true; }
    void OnHintShown(UIHint& hint) override;

    virtual Asset<Sprite> GetOverrideIcon(const AdditionalResourceDropSettings& settings) const;
    virtual Vector3 GetStartResourceDropSettings(const AdditionalResourceDropSettings& settings) const;

    using BaseState::DropResources;
    void DropResources();
    int GetDropResourceCount() const { return static_cast<int>(ResourceDropSettings.size()); }
    /// One stack for each entry, in list order: two entries of one kind stay two stacks.
    static ResourceStacks GetFullResourceStack(const std::vector<AdditionalResourceDropSettings>& list);
    Vector3 GetEndResourceDropSettings(const AdditionalResourceDropSettings& settings) const;

private:
    Inject<DiContainer> _container;
};

}  // namespace Game
