#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class ITaskTarget;

/// The small mark over a level object whose tap made no task.
class FXTaskMarkerFailed final : public Component {
public:
    using Pool = Engine::Pool<FXTaskMarkerFailed, ITaskTarget*>;

    /// Fully shown over the target's task marker, or else over the target itself.
    void Reinitialize(ITaskTarget* target);
    void OnSpawn(ITaskTarget* target) { Reinitialize(target); }

    Engine::SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }

    void Construct() override;

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace Game
