#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class GameWindowManagerMirror;
class ResourceManager;
struct DevModeCommandSignal;

/// The developer's `AddFood` and `AddMaterials` commands: fifteen units more in the level's stock.
class DevModeResourcesHandler final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr int AddedCount = 15;

    void Initialize() override;
    void Dispose() override;

private:
    void OnCommand(const DevModeCommandSignal& signal);

    Inject<SignalBus> _signalBus;
    InjectOptional<GameWindowManagerMirror> _gameWindowManager;
    Inject<ResourceManager> _resourceManager;
};

}  // namespace Game
