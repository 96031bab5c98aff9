#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "map/tasks/task_enums.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Game {

class ITaskTarget;

/// The numbered badge over the object of a queued task: blue while the task waits, green once a worker is on the way.
class TaskMarker final : public Component {
public:
    using TaskMarkerPool = Engine::Pool<TaskMarker, ITaskTarget*, ETaskStatus, int>;

    SpriteRenderer* Blue = nullptr;
    SpriteRenderer* Green = nullptr;
    WorldText* Number = nullptr;
    WorldText* NumberGreen = nullptr;

    void Describe(Fields& fields) override;

    /// Moves the marker over the target and shows the look of the status with `order + 1`.
    void Reinitialize(ITaskTarget* target, ETaskStatus status, int order);
    void OnSpawn(ITaskTarget* target, ETaskStatus status, int order) { Reinitialize(target, status, order); }

private:
    static Vector3 GetMarkerPosition(const ITaskTarget& target);
    void ShowLook(bool isAssigned, const std::string& number);

    /// `Normal` shows every task alike and without numbers, as the queue then takes them one at a time.
    ETaskManagerMode _mode = ETaskManagerMode::Multiclick;
};

}  // namespace Game
