#pragma once

#include <optional>

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"
#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/world_point.h"

namespace Engine {
class Image;
}

namespace Game {

class FloorTag;
class IGoalAttentionSettingsProvider;

/// The marker over an object that a goal points at. It stays where it was put, over the map as the camera moves,
/// even when its object moves on. Over an object that the smoke still hides it fades into the smoke's colour, so that
/// it says where a goal waits without inviting a tap that nothing could take. A pin over a stair of a tall map says
/// that a goal waits on the floor it leads to, and names that floor.
class GoalAttentionIcon final : public Component {
public:
    using Pool = CanvasHolderPool<GoalAttentionIcon, IGoalAttentionSettingsProvider*>;

    void Describe(Fields& fields) override;
    void Reinitialize(IGoalAttentionSettingsProvider* target);
    void OnSpawn(IGoalAttentionSettingsProvider* target) { Reinitialize(target); }
    void OnLateUpdate() override { _position.Follow(); }

    void SetUnderSmoke(bool isUnderSmoke);
    bool IsUnderSmoke() const { return _isUnderSmoke; }
    /// The floor the pin points to, seen from the floor shown; none for a pin over a goal's own object.
    void ShowFloor(std::optional<ESubLevelType> floor, ESubLevelType shown);
    FloorTag* GetFloorTag() const { return _floorTag; }

private:
    WorldPoint _position;
    Engine::Image* _pin = nullptr;
    FloorTag* _floorTag = nullptr;
    bool _isUnderSmoke = false;
};

}  // namespace Game
