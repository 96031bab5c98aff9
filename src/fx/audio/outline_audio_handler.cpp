/*
 * Turns outline signals into a single flag that Tick redeems with one sound once the game is in
 * play. Signals arriving before that merge into the same flag.
 */
#include "fx/audio/outline_audio_handler.h"

#include "engine/container/signal_bus.h"
#include "fx/audio/load_clip_into.h"
#include "fx/sound/audio_manager.h"
#include "level/states/game_manager.h"
#include "map/tasks/task_signals.h"

namespace Game {

void OutlineAudioHandler::Construct() {
    LoadClipInto(*_audioLoader, ShowClip, this, &OutlineAudioHandler::_audioClip);
}

void OutlineAudioHandler::Initialize() {
    _signalBus->Subscribe(this, &OutlineAudioHandler::OnOutlineShow);
}

void OutlineAudioHandler::OnOutlineShow(const OutlineShowSignal& /*signal*/) {
    _isPlaying = true;
}

void OutlineAudioHandler::Tick() {
    // Returning here leaves the flag set, so the sound waits for play instead of being lost.
    if (!_isPlaying || _gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    _audioManager->Play(_audioClip);
    _isPlaying = false;
}

}  // namespace Game
