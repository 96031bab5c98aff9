#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"

namespace Game {

/// A question mark: what the object gives is a surprise.
class UIHintRowItemQuestion final : public Component {
public:
    using Pool = Engine::Pool<UIHintRowItemQuestion, SceneObject*>;

    void Reinitialize(SceneObject* parent);
    void OnSpawn(SceneObject* parent) { Reinitialize(parent); }
};

}  // namespace Game
