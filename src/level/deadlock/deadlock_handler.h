#pragma once

#include "core/prelude.h"

namespace Game {

class IResourceManager;
struct DeadlockSignal;

/// Rescues a stuck level: it puts what the stuck object still lacks straight into the stock.
class DeadlockHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnDeadlock(const DeadlockSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<IResourceManager> _resourceManager;
};

}  // namespace Game
