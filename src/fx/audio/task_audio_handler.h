#pragma once

#include "core/prelude.h"

namespace Engine {
class SoundSource;
}

namespace Game {

struct TaskCreatedSignal;

/// The task queue's sounds: a click when a tap becomes a task, and an error sound when the queue refuses it for a
/// reason that the player can mend. A duplicate tap or an object in the fog is refused silently.
class TaskAudioHandler final : public Component, public IInitializable {
public:
    static constexpr const char* CreatedClip = "Other/ClickTask";
    static constexpr const char* FailedClip = "Other/ErrorTask";

    void Initialize() override;

private:
    void Construct() override;
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRefused();

    SoundSource* _createdClip = nullptr;
    SoundSource* _failedClip = nullptr;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
