/*
 * Turns the task queue's signals into sounds: Construct requests the two clips, Initialize
 * subscribes to the created signal and to four refusal signals, and the two handlers pass the
 * matching clip to the audio manager.
 */
#include "fx/audio/task_audio_handler.h"

#include "engine/container/signal_bus.h"
#include "fx/audio/load_clip_into.h"
#include "fx/sound/audio_manager.h"
#include "map/tasks/task_signals.h"

namespace Game {

void TaskAudioHandler::Construct() {
    LoadClipInto(*_audioLoader, CreatedClip, this, &TaskAudioHandler::_createdClip);
    LoadClipInto(*_audioLoader, FailedClip, this, &TaskAudioHandler::_failedClip);
}

void TaskAudioHandler::Initialize() {
    _signalBus->Subscribe(this, &TaskAudioHandler::OnTaskCreated);
    // Refusals come as four signal types but share one sound, so each lambda drops its signal and
    // calls the common handler.
    _signalBus->Subscribe<TaskCreationFailedNotEnoughResourcesSignal>(this, [this] { OnTaskRefused(); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughWorkersSignal>(this, [this] { OnTaskRefused(); });
    _signalBus->Subscribe<TaskCreationFailedPathBlockedSignal>(this, [this] { OnTaskRefused(); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(this, [this] { OnTaskRefused(); });
}

void TaskAudioHandler::OnTaskCreated(const TaskCreatedSignal& /*signal*/) {
    _audioManager->Play(_createdClip);
}

void TaskAudioHandler::OnTaskRefused() {
    _audioManager->Play(_failedClip);
}

}  // namespace Game
