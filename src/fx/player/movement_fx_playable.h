#pragma once

#include "fx/player/loop_fx_playable.h"

namespace Game {

/// A loop effect that its caller moves itself, for example along a tweened path; it ignores its position provider
/// once it has been placed.
class MovementFXPlayable final : public LoopFXPlayable {
public:
    void SetPosition() override {}
};

}  // namespace Game
