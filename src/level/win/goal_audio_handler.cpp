#include "level/win/goal_audio_handler.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {

SoundSource& AddSound(SceneObject& object, const char* clip) {
    auto& source = object.AddComponent<SoundSource>();
    source.SetClip(Asset<AudioClip>(clip));
    source.SetGroup(AudioGroup::Sound);
    return source;
}

}  // namespace

void GoalAudioHandler::Construct() {
    _updated = &AddSound(Object(), UpdatedClip);
    _completed = &AddSound(Object(), CompletedClip);
}

void GoalAudioHandler::GoalUpdated() {
    _updated->Play();
}

void GoalAudioHandler::GoalCompleted() {
    _completed->Play();
}

}  // namespace Game
