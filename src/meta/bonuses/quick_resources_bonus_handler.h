/*
 * Declares the handler that turns a start signal into dropped food and wood. It subscribes in
 * Initialize and lets go in Dispose, and DropResources is open to other callers too.
 */
#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

class BonusManager;
class FXDropResourcesManager;
class FXFloatingResourcesManager;
class IResourceManager;
struct StartBonusSignal;

/// The quick-resources bonus: food and wood drop into the stock.
class QuickResourcesBonusHandler final : public Service, public IInitializable, public IDisposable {
public:
    // Also pushes the stacks to the resource manager, so a caller must not add them again.
    void DropResources(Vector3 position, const ResourceStacks& resources);

    void Initialize() override;
    void Dispose() override;

private:
    void OnStart(const StartBonusSignal& signal);

    Inject<BonusManager> _bonusManager;
    Inject<SignalBus> _signalBus;
    Inject<IResourceManager> _resourceManager;
    Inject<FXDropResourcesManager> _fxDropResourcesManager;
    Inject<FXFloatingResourcesManager> _fxFloatingResourcesManager;
};

}  // namespace Game
