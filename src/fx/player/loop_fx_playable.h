#pragma once

#include "fx/player/fx_playable.h"

namespace Game {

/// An effect that emits until someone stops it: a trail behind a running worker, the aura of a booster. Once stopped
/// it counts as finished even while its last particles still show.
class LoopFXPlayable : public FXPlayable {
public:
    void Stop() override;
    bool IsPlaying() const override;
    void OnDespawn() override { _forceStop = false; }

private:
    bool _forceStop = false;
};

}  // namespace Game
