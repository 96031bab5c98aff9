#include "fx/audio/outline_audio_handler.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "map/tasks/task_signals.h"

namespace Game {

void OutlineAudioHandler::Construct() {
    _show = &Object().AddComponent<SoundSource>();
    _show->SetClip(Asset<AudioClip>(ShowClip));
    _show->SetGroup(AudioGroup::Sound);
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
    _show->Play();
    _isPlaying = false;
}

}  // namespace Game
