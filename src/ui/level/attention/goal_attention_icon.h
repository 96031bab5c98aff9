#pragma once

#include "core/prelude.h"
#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/world_point.h"

namespace Game {

class IGoalAttentionSettingsProvider;

/// The marker over an object that a goal points at. It stays where it was put, over the map as the camera moves,
/// even when its object moves on.
class GoalAttentionIcon final : public Component {
public:
    using Pool = CanvasHolderPool<GoalAttentionIcon, IGoalAttentionSettingsProvider*>;

    void Reinitialize(IGoalAttentionSettingsProvider* target);
    void OnSpawn(IGoalAttentionSettingsProvider* target) { Reinitialize(target); }
    void OnLateUpdate() override { _position.Follow(); }

private:
    WorldPoint _position;
};

}  // namespace Game
