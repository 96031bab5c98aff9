#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "level/vocabulary/resource_stack.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class IUIIconLocator;

/// A resource of a hint row: its icon and "+" with its count.
class UIHintRowItem final : public Component {
public:
    using Pool = Engine::Pool<UIHintRowItem, SceneObject*, ResourceStack>;

    void Reinitialize(SceneObject* parent, ResourceStack stack);
    void OnSpawn(SceneObject* parent, ResourceStack stack) { Reinitialize(parent, stack); }

private:
    Inject<Engine::Image> _image;
    Inject<Engine::Text> _text;
    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
