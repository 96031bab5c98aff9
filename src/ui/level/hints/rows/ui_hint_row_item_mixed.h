#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "engine/math/color.h"
#include "level/vocabulary/resource_stack.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class IUIIconLocator;

/// A resource against its need: the icon, the stock in the row's colour, then "/" and what is needed.
class UIHintRowItemMixed final : public Component {
public:
    using Pool = Engine::Pool<UIHintRowItemMixed, SceneObject*, ResourceStack, ResourceStack, Color>;

    void Construct() override;
    void Reinitialize(SceneObject* parent, ResourceStack stock, ResourceStack needed, Color color);
    void OnSpawn(SceneObject* parent, ResourceStack stock, ResourceStack needed, Color color) {
        Reinitialize(parent, stock, needed, color);
    }
    /// The stock goes back to the template's colour, for the next row that uses the item.
    void OnDespawn();

private:
    Inject<Engine::Image> _image;
    Inject<Engine::Text> _textFirst{"First"};
    Inject<Engine::Text> _textSecond{"Second"};
    Inject<IUIIconLocator> _uiIconLocator;
    /// The stock's colour in the template.
    Color _color;
};

}  // namespace Game
