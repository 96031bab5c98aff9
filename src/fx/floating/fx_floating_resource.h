#pragma once

#include "core/prelude.h"
#include "fx/common/fx_pool.h"
#include "level/vocabulary/resource_stack.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class IUIIconLocator;
class UIGameCanvas;

/// A label that floats up from a level object that gives resources: the resource's icon and "+3".
class FXFloatingResource final : public Component {
public:
    using Pool = FXPool<UIGameCanvas, FXFloatingResource, Vector3, ResourceStack>;

    /// At `position` of the level canvas, with the stack's icon and count.
    void Spawned(Vector3 position, ResourceStack stack);
    void Despawned();
    void ClearText();

    const Engine::Text& GetText() const { return *_text; }

    void OnSpawn(Vector3 position, ResourceStack stack) { Spawned(position, stack); }
    void OnDespawn() { Despawned(); }
    void Construct() override;

private:
    Engine::Image* _image = nullptr;
    Engine::Text* _text = nullptr;

    Inject<IUIIconLocator> _uiIconLocator;
};

/// The icon of a stack's kind on a label's image, once the icon lookup delivers it.
void ShowResourceIcon(IUIIconLocator& locator, Engine::Image& image, EResourceType type);

}  // namespace Game
