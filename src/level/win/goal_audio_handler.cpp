/*
 * Each method wraps its clip path in an asset and hands it to the audio manager to play.
 */
#include "level/win/goal_audio_handler.h"

#include "engine/audio/audio_clip.h"
#include "fx/sound/audio_manager.h"

namespace Game {

void GoalAudioHandler::GoalUpdated() {
    _audioManager->Play(Asset<AudioClip>(UpdatedClip));
}

void GoalAudioHandler::GoalCompleted() {
    _audioManager->Play(Asset<AudioClip>(CompletedClip));
}

}  // namespace Game
