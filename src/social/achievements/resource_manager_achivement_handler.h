#pragma once

#include "core/prelude.h"

namespace Game {

class IResourceManager;
struct ResourceChangedSignal;

/// Counts, once a level, a stock of a hundred food or a hundred wood. It lives with the level scene.
class ResourceManagerAchivementHandler final : public Service, public IDisposable {
public:
    static constexpr int Threshold = 100;

    void Dispose() override;

private:
    void Construct() override;
    void OnResourceChanged(const ResourceChangedSignal& signal);

    bool _isFired = false;

    Inject<SignalBus> _signalBus;
    Inject<IResourceManager> _resourceManager;
};

}  // namespace Game
