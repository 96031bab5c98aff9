#include "fx/sound/audio_settings.h"

#include "engine/container/signal_bus.h"
#include "save/save_manager.h"
#include "save/storage/save_key.h"

namespace Game::Systems {
namespace {

// The switches' keys are declared here, with the only code that reads and writes them. The names are stored.
constexpr SaveKey<bool> SoundSwitch{"sound", true};
constexpr SaveKey<bool> MusicSwitch{"music", true};

}  // namespace

void AudioSettings::Initialize() {
    if (_saveManager->GetActiveStorageReference()) {
        const ISaveStorage& storage = _saveManager->GetActiveStorage();
        _soundEnabled = storage.Read(SoundSwitch);
        _musicEnabled = storage.Read(MusicSwitch);
    }
    Announce();
}

void AudioSettings::SetSoundEnabled(bool flag) {
    _soundEnabled = flag;
    _saveManager->GetActiveStorage().Write(SoundSwitch, flag);
    _saveManager->Save();
    Announce();
}

void AudioSettings::SetMusicEnabled(bool flag) {
    _musicEnabled = flag;
    _saveManager->GetActiveStorage().Write(MusicSwitch, flag);
    _saveManager->Save();
    Announce();
}

void AudioSettings::Announce() {
    _signalBus->Fire(AudioSettingsUpdatedSignal{_soundEnabled, _musicEnabled});
}

}  // namespace Game::Systems
