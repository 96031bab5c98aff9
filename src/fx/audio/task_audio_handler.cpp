#include "fx/audio/task_audio_handler.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "map/tasks/task_signals.h"

namespace Game {

namespace {

SoundSource& AddSound(SceneObject& object, const char* clip) {
    auto& source = object.AddComponent<SoundSource>();
    source.SetClip(Asset<AudioClip>(clip));
    source.SetGroup(AudioGroup::Sound);
    return source;
}

}  // namespace

void TaskAudioHandler::Construct() {
    _createdClip = &AddSound(Object(), CreatedClip);
    _failedClip = &AddSound(Object(), FailedClip);
}

void TaskAudioHandler::Initialize() {
    _signalBus->Subscribe(this, &TaskAudioHandler::OnTaskCreated);
    _signalBus->Subscribe<TaskCreationFailedNotEnoughResourcesSignal>(this, [this] { OnTaskRefused(); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughWorkersSignal>(this, [this] { OnTaskRefused(); });
    _signalBus->Subscribe<TaskCreationFailedPathBlockedSignal>(this, [this] { OnTaskRefused(); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(this, [this] { OnTaskRefused(); });
}

void TaskAudioHandler::OnTaskCreated(const TaskCreatedSignal& /*signal*/) {
    _createdClip->Play();
}

void TaskAudioHandler::OnTaskRefused() {
    _failedClip->Play();
}

}  // namespace Game
