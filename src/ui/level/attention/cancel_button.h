#pragma once

#include "core/prelude.h"
#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/world_point.h"

namespace Game {

class GameWindowManager;
class ITaskManager;
class ITaskTarget;
class UIButton2022;

/// The button over an object that a worker keeps busy until the player lets it go: a tap cancels the object's task,
/// even one that is kept from cancelling.
class CancelButton final : public Component {
public:
    using Pool = CanvasHolderPool<CancelButton, ITaskTarget*>;

    void Describe(Fields& fields) override;
    void Reinitialize(ITaskTarget* target);
    void OnSpawn(ITaskTarget* target) { Reinitialize(target); }
    void OnDespawned();
    void OnDespawn() { OnDespawned(); }
    void OnLateUpdate() override { _position.Follow(); }

private:
    void OnClick(ITaskTarget* target);
    static Vector3 GetButtonPosition(const ITaskTarget& target);

    UIButton2022* _button = nullptr;
    WorldPoint _position;

    Inject<ITaskManager> _taskManager;
    InjectOptional<GameWindowManager> _gameWindowManager;
};

}  // namespace Game
