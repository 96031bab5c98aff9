#include "fx/audio/outline_audio_handler.h"

#include "engine/audio/audio_clip.h"
#include "engine/container/signal_bus.h"
#include "fx/sound/audio_manager.h"
#include "level/states/game_manager.h"
#include "map/tasks/task_signals.h"

namespace Game {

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
    _audioManager->Play(Asset<AudioClip>(ShowClip));
    _isPlaying = false;
}

}  // namespace Game
