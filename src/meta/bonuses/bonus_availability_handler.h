#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "meta/boosters/booster_type.h"

namespace Game {

class FireworksStrikeHandler;
class GameManager;
class ICancelAvailability;
class IInteractableManager;

/// Whether each bonus may be used right now on the level, for the bonus panel. It rechecks whenever the workers,
/// tasks, stock, paths or sub-level change.
class BonusAvailabilityHandler final : public Service, public IInitializable, public IDisposable {
public:
    bool IsAvailabilityBonus(BonusType type) const;
    void CheckAll();
    void CheckAvailabilityBonus(BonusType type);

    void Initialize() override;
    void Dispose() override;

private:
    bool IsInPlay() const;
    bool IsHammerAvailable() const;

    std::map<BonusType, bool> _availabilityBonus;

    Inject<IInteractableManager> _interactableManager;
    Inject<SignalBus> _signalBus;
    InjectOptional<ICancelAvailability> _cancelAvailability;
    Inject<GameManager> _gameManager;
    Inject<FireworksStrikeHandler> _fireworksStrikeHandler;
};

}  // namespace Game
