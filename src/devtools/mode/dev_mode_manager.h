#pragma once

#include "core/prelude.h"

namespace Game {

struct DevModeChangedSignal;
struct GameVersion;

/// Whether the developer tools show. It starts on in QA builds and in the editor, and follows every
/// `DevModeChangedSignal`, whoever fires it.
class DevModeManager final : public Service, public IInitializable, public IDisposable {
public:
    bool DevModeFlag = false;

    bool IsShowDevModeSwitcher() const { return *_showDevModeSwitcher; }

    /// Announces the starting state, so that every listener begins in step.
    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void OnDevModeChanged(const DevModeChangedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<bool> _showDevModeSwitcher;
    Inject<GameVersion> _version;
};

}  // namespace Game
