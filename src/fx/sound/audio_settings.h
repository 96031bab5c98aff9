#pragma once

#include "core/prelude.h"

namespace Game {

class ISaveManager;

/// The switches after every change, and once at start.
struct AudioSettingsUpdatedSignal {
    bool SoundFlag = true;
    bool MusicFlag = true;
};

namespace Systems {

/// The player's sound and music switches, kept in the save and announced to whoever plays sound.
class AudioSettings final : public Service, public IInitializable {
public:
    bool GetSoundEnabled() const { return _soundEnabled; }
    bool GetMusicEnabled() const { return _musicEnabled; }
    /// Announced even when the value stays the same.
    void SetSoundEnabled(bool flag);
    void SetMusicEnabled(bool flag);

    /// Reads the switches; both are on without an active save.
    void Initialize() override;

private:
    void Announce();

    bool _soundEnabled = true;
    bool _musicEnabled = true;

    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Systems

}  // namespace Game
