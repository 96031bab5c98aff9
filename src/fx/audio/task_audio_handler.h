#pragma once

#include "core/prelude.h"

namespace Game {

class AudioManager;
struct TaskCreatedSignal;

/// The task queue's sounds: a click when a tap becomes a task, and an error sound when the queue refuses it for a
/// reason that the player can mend. A duplicate tap or an object in the fog is refused silently.
class TaskAudioHandler final : public Component, public IInitializable {
public:
    static constexpr const char* CreatedClip = "Other/ClickTask";
    static constexpr const char* FailedClip = "Other/ErrorTask";

    void Initialize() override;

private:
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRefused();

    Inject<SignalBus> _signalBus;
    Inject<AudioManager> _audioManager;
};

}  // namespace Game
