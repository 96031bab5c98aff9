#pragma once

#include "core/prelude.h"

namespace Engine {
class SoundSource;
}

namespace Game {

/// The goals' two sounds: a goal counted on, and a goal completed.
class GoalAudioHandler final : public Component {
public:
    static constexpr const char* UpdatedClip = "Goal/Updated";
    static constexpr const char* CompletedClip = "Goal/Completed";

    void GoalUpdated();
    void GoalCompleted();

private:
    void Construct() override;

    SoundSource* _updated = nullptr;
    SoundSource* _completed = nullptr;
};

}  // namespace Game
