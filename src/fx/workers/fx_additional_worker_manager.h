#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "fx/workers/fx_additional_worker.h"

namespace Game {

class IUIIconLocator;
enum class BonusType;
enum class BoosterType;

/// Icons of the level canvas that show for a moment: a worker's portrait that swells and flies to where a new worker
/// arrives, or a booster's or bonus's icon that pops up, wobbles and vanishes on the spot. Each show is a routine
/// that ends once its icon is back in the pool, so that a caller may wait for it:
///
///     co_await _fxAdditionalWorkerManager->Show(Vector3{}, _boosterManager->GetBriefingIcon(type));
///
/// Positions are points of the level canvas.
class FXAdditionalWorkerManager final : public Service {
public:
    static constexpr float SwellScale = 5;
    static constexpr float SwellTime = 0.5f;
    static constexpr float FlightTime = 1;
    static constexpr float PopInTime = 0.125f;
    static constexpr float WobbleTime = 1;
    static constexpr float PunchStart = 0.25f;
    static constexpr float PunchHeight = 10;

    /// A worker's portrait, mirrored when `isReverse`, swells at `startPosition` and flies to `endPosition`: 2 s.
    Routine Show(Vector3 startPosition, Vector3 endPosition, EWorkerType worker, bool isReverse);
    /// The icon "booster_" and the kind's name pops.
    Routine Show(Vector3 startPosition, BoosterType type);
    /// The icon "bonus_" and the kind's name pops.
    Routine Show(Vector3 startPosition, BonusType type);
    /// The icon of that name pops once it has arrived; a name the icons lack pops nothing.
    Routine Show(Vector3 startPosition, std::string iconName);
    /// The icon pops on the spot: it grows, wobbles, bobs and shrinks away in 1.375 s.
    Routine Show(Vector3 startPosition, Asset<Sprite> icon);

private:
    /// Waits until the sequence of `icon` has ended or the icon has gone back with its pool.
    Routine WaitForReturn(Weak<FXAdditionalWorker> icon, std::shared_ptr<bool> isDone);
    void Return(const Weak<FXAdditionalWorker>& icon);

    Inject<FXAdditionalWorker::Pool> _workerPool;
    Inject<IUIIconLocator> _iconLocator;
};

}  // namespace Game
