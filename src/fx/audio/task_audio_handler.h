#pragma once

#include "core/prelude.h"

namespace Game {

class AudioManager;
class IAudioLoader;
struct TaskCreatedSignal;

/// The task queue's sounds: a click when a tap becomes a task, and an error sound when the queue refuses it for a
/// reason that the player can mend. A duplicate tap or an object in the fog is refused silently. Both clips are asked
/// of the sound content at once; until one has arrived its signal plays nothing.
class TaskAudioHandler final : public Component, public IInitializable {
public:
    static constexpr const char* CreatedClip = "Other/ClickTask";
    static constexpr const char* FailedClip = "Other/ErrorTask";

    void Initialize() override;

private:
    void Construct() override;
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRefused();

    Asset<AudioClip> _createdClip;
    Asset<AudioClip> _failedClip;

    Inject<SignalBus> _signalBus;
    Inject<AudioManager> _audioManager;
    Inject<IAudioLoader> _audioLoader;
};

}  // namespace Game
