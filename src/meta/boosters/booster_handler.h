#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "meta/boosters/booster_type.h"

namespace Game {

class BoosterPromoHandler;
class ISaveManager;
struct BoosterAppliedSignal;
struct BoostersStopAppliedSignal;

/// Runs the booster phase of a level start: gathers the kinds of the level, the chosen, unlimited and won ones, has
/// the level scene stage them, and lets the game go on when the staging is over.
///
///     _boosterHandler->Start(levelIndex, [this] { OnBoostersApplied(); });
class BoosterHandler final : public Service, public IInitializable, public IDisposable {
public:
    /// With the level index; the action moves the game on.
    void Start(int level, std::function<void()> successAction);
    /// When the state ends; also forgets a staging that the level left unfinished.
    void Clear();

    void Initialize() override;
    void Dispose() override;

private:
    void Stop(const BoostersStopAppliedSignal& signal);
    void OnBoosterApplied(const BoosterAppliedSignal& signal);
    void AddBooster(BoosterType type);

    std::vector<BoosterType> _boostersList;
    std::vector<BoosterType> _additionalBoostersList;
    int _level = 0;
    std::function<void()> _callbackAction;

    Inject<SignalBus> _signalBus;
    Inject<BoosterPromoHandler> _boosterPromoHandler;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
