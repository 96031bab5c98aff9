#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "meta/bonuses/bonus_settings.h"

namespace Game {

class IBonus;

/// Makes the bonus objects of the bonus manager, of the class of each kind.
class BonusFactory {
public:
    virtual ~BonusFactory() = default;

    virtual std::shared_ptr<IBonus> Create(BonusType type, const BonusPlayerSettings& playerSettings,
                                           std::shared_ptr<const BonusBalanceSettings> balanceSettings) = 0;
};

/// Bonuses injected from the container that binds the factory.
class CustomBonusFactory final : public Service, public BonusFactory {
public:
    /// Throws for a value outside the kinds.
    std::shared_ptr<IBonus> Create(BonusType type, const BonusPlayerSettings& playerSettings,
                                   std::shared_ptr<const BonusBalanceSettings> balanceSettings) override;

private:
    template <class T>
    std::shared_ptr<IBonus> Make(const BonusPlayerSettings& playerSettings,
                                 std::shared_ptr<const BonusBalanceSettings> balanceSettings);

    Inject<DiContainer> _container;
};

}  // namespace Game
