#include "engine/container/installer.h"
#include "fx/audio/outline_audio_handler.h"
#include "fx/audio/task_audio_handler.h"

namespace Game {

/// The task queue's sounds, in the level scene beside the queue whose signals they follow.
class TaskAudioInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindNewObject<TaskAudioHandler>("TaskAudio");
        container.BindNewObject<OutlineAudioHandler>("OutlineAudio");
    }
};

const ComponentType<TaskAudioInstaller> taskAudioInstallerType;

}  // namespace Game
