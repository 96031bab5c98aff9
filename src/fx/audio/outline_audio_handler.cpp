#include "fx/audio/outline_audio_handler.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "map/tasks/task_signals.h"

namespace Game {

void OutlineAudioHandler::Construct() {
    _audioClip = &Object().AddComponent<SoundSource>();
    _audioClip->SetClip(Asset<AudioClip>(ShowClip));
    _audioClip->SetGroup(AudioGroup::Sound);
}

void OutlineAudioHandler::Initialize() {
    _signalBus->Subscribe(this, &OutlineAudioHandler::OnOutlineShow);
}

void OutlineAudioHandler::OnOutlineShow(const OutlineShowSignal& /*signal*/) {
    _isPlaying = true;
}

void OutlineAudioHandler::Tick() {
    if (!_isPlaying || _gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    _audioClip->Play();
    _isPlaying = false;
}

}  // namespace Game
