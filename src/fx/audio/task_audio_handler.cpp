#include "fx/audio/task_audio_handler.h"

#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "fx/audio/sound_effects.h"
#include "map/tasks/task_signals.h"

namespace Game {

void TaskAudioHandler::Construct() {
    _createdClip = &AddSoundEffect(Object(), CreatedClip);
    _failedClip = &AddSoundEffect(Object(), FailedClip);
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
