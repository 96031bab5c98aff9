#pragma once

#include "core/prelude.h"
#include "ui/level/bars/canvas_holder_pool.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// The marker over the level timer in the step that teaches it.
class TutorialTimebar final : public Component {
public:
    /// Spawned at a point of the window.
    using Pool = CanvasHolderPool<TutorialTimebar, Vector3>;

    void OnSpawn(Vector3 position);
    void OnDespawn();

private:
    void Construct() override;

    RectTransform* _rect = nullptr;
};

}  // namespace Game
