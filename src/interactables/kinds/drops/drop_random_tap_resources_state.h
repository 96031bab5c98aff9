#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class ITaskManager;

/// A state that scatters a few collectables picked from its list by weighted chance, never one entry twice. An
/// energy drink thrown here boosts the worker who opened the object.
class DropRandomTapResourcesState final : public BaseState {
public:
    /// How many entries to throw; the sign is ignored.
    int ResourcesDropCount = 2;
    std::vector<AdditionalResourceDropSettingsWeighed> ResourceDropSettings;
    /// Landing offsets by throw order; used only when there is one for every pick.
    std::vector<Vector3> ResourceDropEndPositions;

    void Describe(Fields& fields) override;
    void OnInteractionFinished(int multiplier) override;
    bool IsShowingHint() const override { return false; }

    virtual Asset<Sprite> GetOverrideIcon(const AdditionalResourceDropSettingsWeighed& settings) const;
    virtual Vector3 GetStartResourceDropSettings(const AdditionalResourceDropSettingsWeighed& settings) const;

    using BaseState::DropResources;
    void DropResources();
    /// The entries to throw, in throw order.
    std::vector<AdditionalResourceDropSettingsWeighed> Pick() const;
    /// Where pick `index` of `count` lands, from the state.
    Vector3 GetLanding(size_t index, size_t count) const;

private:
    void Throw(const AdditionalResourceDropSettingsWeighed& entry, Vector3 landing);

    Inject<DiContainer> _container;
    Inject<ITaskManager> _taskManager;
};

}  // namespace Game
