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
class LocalizationSystem;
class UIGameCanvas;

/// A label that floats up from where a task took resources: the resource's icon and "-3", or a word for nothing.
class FXNegativeFloatingResource final : public Component {
public:
    using Pool = FXPool<UIGameCanvas, FXNegativeFloatingResource, Vector3, ResourceStack>;

    /// At `position` of the level canvas, with the stack's icon and what it cost.
    void Spawned(Vector3 position, ResourceStack stack);
    void Despawned();

    const Engine::Text& GetText() const { return *_text; }

    void OnSpawn(Vector3 position, ResourceStack stack) { Spawned(position, stack); }
    void OnDespawn() { Despawned(); }
    void Construct() override;

private:
    Engine::Image* _image = nullptr;
    Engine::Text* _text = nullptr;

    Inject<IUIIconLocator> _uiIconLocator;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
