/*
 * Builds boosters through the injected container, which also supplies their dependencies; the kind
 * argument is unused because a booster reports the type in its player record.
 */
#include "meta/boosters/booster_factory.h"

#include "engine/container/di_container.h"
#include "meta/boosters/booster.h"

namespace Game {

std::shared_ptr<IBooster> CustomBoosterFactory::Create(BoosterType /*boosterType*/,
                                                       const BoosterPlayerSettings& playerSettings,
                                                       std::shared_ptr<const BoosterBalanceSettings> balanceSettings) {
    return _container->Create<Booster>(playerSettings, std::move(balanceSettings));
}

}  // namespace Game
