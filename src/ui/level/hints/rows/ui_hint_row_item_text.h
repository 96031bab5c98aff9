#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"

namespace Engine {
class Text;
}

namespace Game {

/// A short text between the items of a row, such as the "/" between the choices of a slash row.
class UIHintRowItemText final : public Component {
public:
    using Pool = Engine::Pool<UIHintRowItemText, SceneObject*, std::string>;

    void Reinitialize(SceneObject* parent, const std::string& text);
    void OnSpawn(SceneObject* parent, const std::string& text) { Reinitialize(parent, text); }

private:
    Inject<Engine::Text> _text;
};

}  // namespace Game
