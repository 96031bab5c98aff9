/*
 * Turns a bonus kind into an object of its class, built by the container so that its injected
 * members are filled. Create picks the class, and Make passes the saved record and the shared
 * balance settings on to the constructor.
 */
#include "meta/bonuses/bonus_factory.h"

#include <stdexcept>

#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "meta/bonuses/bonus.h"

namespace Game {

std::shared_ptr<IBonus> CustomBonusFactory::Create(BonusType type, const BonusPlayerSettings& playerSettings,
                                                   std::shared_ptr<const BonusBalanceSettings> balanceSettings) {
    // There is no default case, so a compiler can warn when a new kind is not handled. Just one
    // case runs, so the pointer is moved once.
    switch (type) {
        case BonusType::Acceleration:
            return Make<AccelerationBonus>(playerSettings, std::move(balanceSettings));
        case BonusType::QuickResources:
            return Make<QuickResourcesBonus>(playerSettings, std::move(balanceSettings));
        case BonusType::MultifunctionalHammer:
            return Make<HammerBonus>(playerSettings, std::move(balanceSettings));
        case BonusType::CancelTask:
            return Make<CancelBonus>(playerSettings, std::move(balanceSettings));
        case BonusType::FireworksStrikeBonus:
            return Make<FireworksStrikeBonus>(playerSettings, std::move(balanceSettings));
        case BonusType::SuperWorker:
            return Make<SuperWorkerBonus>(playerSettings, std::move(balanceSettings));
    }
    // Reached by a number cast to the enum that matches no kind.
    throw std::logic_error(Format("No bonus class for {0}", static_cast<int>(type)));
}

template <class T>
std::shared_ptr<IBonus> CustomBonusFactory::Make(const BonusPlayerSettings& playerSettings,
                                                 std::shared_ptr<const BonusBalanceSettings> balanceSettings) {
    return _container->Create<T>(playerSettings, std::move(balanceSettings));
}

}  // namespace Game
