#include "fx/sound/audio_settings.h"

#include "engine/container/signal_bus.h"
#include "save/save_manager.h"

namespace Game::Systems {

void AudioSettings::Initialize() {
    if (_saveManager->GetActiveStorageReference()) {
        const ISaveStorage& storage = _saveManager->GetActiveStorage();
        _soundEnabled = storage.GetSoundEnabled();
        _musicEnabled = storage.GetMusicEnabled();
    }
    Announce();
}

void AudioSettings::SetSoundEnabled(bool flag) {
    _soundEnabled = flag;
    _saveManager->GetActiveStorage().SetSoundEnabled(flag);
    _saveManager->Save();
    Announce();
}

void AudioSettings::SetMusicEnabled(bool flag) {
    _musicEnabled = flag;
    _saveManager->GetActiveStorage().SetMusicEnabled(flag);
    _saveManager->Save();
    Announce();
}

void AudioSettings::Announce() {
    _signalBus->Fire(AudioSettingsUpdatedSignal{_soundEnabled, _musicEnabled});
}

}  // namespace Game::Systems
