#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "engine/container/installer.h"

namespace Game {

class AudioManager;
class PlayableAudio;
class StateController;
struct GameStateChangedSignal;

/// A ringing that starts as soon as its target can be worked in play and lasts until a worker has finished on this
/// object or the level ends. It rings at most once.
class PhonecallAudioComponent final : public Installer, public IInitializable, public IDisposable {
public:
    StateController* TargetStateController = nullptr;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;
    void Initialize() override;
    void Dispose() override;

    bool IsRinging() const;

private:
    void OnAviabilityChanged();
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnInteractionFinished();
    void StartRinging();
    void StopRinging();
    void StopListening();

    /// The object's own bus: its availability and its finished work are its own signals.
    SignalBus& Bus() const;

    /// The ringing, which goes on while the game is paused.
    Weak<PlayableAudio> _playableAudio;
    bool _isHeld = false;

    Inject<AudioManager> _audioManager;
};

}  // namespace Game
