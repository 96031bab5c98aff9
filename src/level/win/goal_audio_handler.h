#pragma once

#include "core/prelude.h"

namespace Game {

class AudioManager;

/// The goals' two sounds: a goal counted on, and a goal completed.
class GoalAudioHandler final : public Component {
public:
    static constexpr const char* UpdatedClip = "Goal/Updated";
    static constexpr const char* CompletedClip = "Goal/Completed";

    void GoalUpdated();
    void GoalCompleted();

private:
    Inject<AudioManager> _audioManager;
};

}  // namespace Game
