#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "meta/boosters/booster_settings.h"

namespace Game {

class IBooster;

/// Makes the booster objects of the booster manager.
class BoosterFactory {
public:
    virtual ~BoosterFactory() = default;

    /// The booster takes its kind from the player record.
    virtual std::shared_ptr<IBooster> Create(BoosterType boosterType, const BoosterPlayerSettings& playerSettings,
                                             std::shared_ptr<const BoosterBalanceSettings> balanceSettings) = 0;
};

/// Boosters injected from the container that binds the factory.
class CustomBoosterFactory final : public Service, public BoosterFactory {
public:
    std::shared_ptr<IBooster> Create(BoosterType boosterType, const BoosterPlayerSettings& playerSettings,
                                     std::shared_ptr<const BoosterBalanceSettings> balanceSettings) override;

private:
    Inject<DiContainer> _container;
};

}  // namespace Game
