#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class AudioManager;
class IAviabilityHandler;
class StateController;

/// Sounds the current level's upgrade call when a home becomes ready for its next upgrade.
class AviabilityUpgradeAudioHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnAviabilityChanged();
    bool IsUpgradeReady() const;

    Inject<SignalBus> _signalBus;
    Inject<StateController> _stateController;
    Inject<IAviabilityHandler> _aviabilityHandler;
    Inject<AudioManager> _audioManager;
};

}  // namespace Game
