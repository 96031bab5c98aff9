#pragma once

#include "core/prelude.h"
#include "ui/level/bars/canvas_holder_pool.h"

namespace Game {

/// The ring around a tutorial step's target: dotted while the player looks, solid once they have touched beside it.
class TutorialStroke final : public Component {
public:
    enum class EState { None = 0, Dotted = 1, Solid = 2 };

    /// Spawned at a point of the window with a scale that follows the circle's radius.
    using Pool = CanvasHolderPool<TutorialStroke, Vector3, Vector3>;

    /// From dotted to solid, once.
    void NextState();
    EState GetState() const { return _state; }

    void Reinitialize(Vector3 position, Vector3 scale);
    void OnSpawn(Vector3 position, Vector3 scale) { Reinitialize(position, scale); }
    void OnDespawn();

    void Describe(Fields& fields) override;

private:
    void Construct() override;
    static void Restart(SceneObject& look);

    SceneObject* _solid = nullptr;
    SceneObject* _dotted = nullptr;
    EState _state = EState::None;
};

}  // namespace Game
