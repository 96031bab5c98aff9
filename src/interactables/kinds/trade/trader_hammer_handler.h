#pragma once

#include "core/prelude.h"
#include "engine/container/installer.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

class IStateController;
struct HammerBonusApplied;

/// Counts a hammer strike as one trade when it finishes an object that uses what the trader sells, so that the trader
/// does not wait for a worker who will never come.
class TraderHammerHandler final : public Service, public IInitializable {
public:
    void Initialize() override;

private:
    void OnHammerApplied(const HammerBonusApplied& signal);

    Inject<SignalBus> _signalBus;
    Inject<IStateController> _traderController;
    ResourceStacks _giveResources;
};

}  // namespace Game
