#pragma once

#include "engine/animation/track_entry.h"
#include "interactables/framework/base_state.h"

namespace Game {

/// A state whose animation plays while it is current and freezes when it is left, with a sound on leaving.
class BaseStateWithExitSound final : public BaseState {
public:
    void Init() override;
    void Enter() override;
    void Exit() override;
    void Jump() override;

private:
    TrackHandle _trackEntry;
    TweenSequence _jump;
};

}  // namespace Game
