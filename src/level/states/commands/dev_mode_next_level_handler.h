#pragma once

#include "core/prelude.h"

namespace Game {

struct DevModeCommandSignal;

class GameManager;
class GameWindowManagerMirror;
class ISaveManager;
class PackManager;

/// Skips to the next level, or back to the menu after the last or when the pack of the next one is not on the device.
class DevModeNextLevelHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnCommand(const DevModeCommandSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<ISaveManager> _saveManager;
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
    /// Without one, every level counts as on the device.
    InjectOptional<PackManager> _packManager;
};

}  // namespace Game
