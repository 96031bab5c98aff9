#include "level/win/goal_audio_handler.h"

#include "engine/audio/sound_source.h"
#include "fx/audio/sound_effects.h"

namespace Game {

void GoalAudioHandler::Construct() {
    _updated = &AddSoundEffect(Object(), UpdatedClip);
    _completed = &AddSoundEffect(Object(), CompletedClip);
}

void GoalAudioHandler::GoalUpdated() {
    _updated->Play();
}

void GoalAudioHandler::GoalCompleted() {
    _completed->Play();
}

}  // namespace Game
