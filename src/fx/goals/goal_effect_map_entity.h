#pragma once

#include "level/vocabulary/map_entity.h"

namespace Game {

/// The base of the effects placed on a map that play when a goal is counted or a tap series moves on. This one shows
/// nothing; its kinds animate, fade or swap a sprite.
class GoalEffectMapEntity : public MapEntity {
public:
    virtual void PlayEffect() {}
    virtual void StopEffect() {}
};

}  // namespace Game
