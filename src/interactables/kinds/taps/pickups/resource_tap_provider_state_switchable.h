#pragma once

#include "interactables/kinds/taps/pickups/resource_tap_provider_state.h"

namespace Game {

/// A collectable provider with two balance sets, between which a lever switches. Period, gift, cost and workers all
/// follow the set in use, and each set shows its own objects.
class ResourceTapProviderStateSwitchable final : public ResourceTapProviderState {
public:
    std::optional<Game::BalanceSettings> SecondaryBalanceSettings;
    std::optional<Game::BalanceSettings> SecondaryBalanceSettingsGroupB;
    Asset<Sprite> SecondaryOverrideIcon;
    std::vector<SceneObject*> FirstBalanceActivateObject;
    std::vector<SceneObject*> SecondaryBalanceActivateObject;

    void Describe(Fields& fields) override;
    void Enter() override;

    const Game::BalanceSettings* GetBalanceSettings() const override;
    const Game::BalanceSettings* GetSecondaryBalanceSettings() const;
    Asset<Sprite> GetOverrideIcon() const override;

    /// The other set: a collectable still waiting is collected at once, with what it was given.
    void Switch();
    bool IsUseSecondarySet() const { return _useSecondarySet; }

private:
    void ShowSetObjects();

    bool _useSecondarySet = false;
};

}  // namespace Game
