#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

class BonusManager;
class IBonusProvider;
class IInteractableManager;
class IWorkerManager;
struct StartBonusSignal;
struct StopBonusSignal;

/// The super-worker bonus: ordinary workers work faster and costs are lower while it runs.
class SuperWorkerHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void OnStart(const StartBonusSignal& signal);
    void OnStop(const StopBonusSignal& signal);
    /// The objects that answer for bonuses, each once.
    void ForEachBonusProvider(const std::function<void(IBonusProvider&)>& action) const;

    float _interactMultiplier = 1;

    Inject<SignalBus> _signalBus;
    Inject<IInteractableManager> _interactableManager;
    Inject<IWorkerManager> _workerManager;
    Inject<BonusManager> _bonusManager;
    Inject<ResourceStacks> _resourceStacks{"BonusSettings"};
};

}  // namespace Game
