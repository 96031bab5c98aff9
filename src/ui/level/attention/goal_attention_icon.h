#pragma once

#include "core/prelude.h"
#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/world_point.h"

namespace Engine {
class Image;
}

namespace Game {

class IGoalAttentionSettingsProvider;

/// The marker over an object that a goal points at. It stays where it was put, over the map as the camera moves,
/// even when its object moves on. Over an object that the smoke still hides it fades into the smoke's colour, so that
/// it says where a goal waits without inviting a tap that nothing could take.
class GoalAttentionIcon final : public Component {
public:
    using Pool = CanvasHolderPool<GoalAttentionIcon, IGoalAttentionSettingsProvider*>;

    void Describe(Fields& fields) override;
    void Reinitialize(IGoalAttentionSettingsProvider* target);
    void OnSpawn(IGoalAttentionSettingsProvider* target) { Reinitialize(target); }
    void OnLateUpdate() override { _position.Follow(); }

    void SetUnderSmoke(bool isUnderSmoke);
    bool IsUnderSmoke() const { return _isUnderSmoke; }

private:
    WorldPoint _position;
    Engine::Image* _pin = nullptr;
    bool _isUnderSmoke = false;
};

}  // namespace Game
