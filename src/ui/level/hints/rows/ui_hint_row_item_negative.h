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
class LocalizationSystem;

/// A resource that an object costs: its icon and "-count", or "Free!" when it costs nothing.
class UIHintRowItemNegative final : public Component {
public:
    using Pool = Engine::Pool<UIHintRowItemNegative, SceneObject*, ResourceStack>;

    static constexpr char FreeKey[] = "ui.hint.free";

    void Reinitialize(SceneObject* parent, ResourceStack stack);
    void OnSpawn(SceneObject* parent, ResourceStack stack) { Reinitialize(parent, stack); }

private:
    Inject<Engine::Image> _image;
    Inject<Engine::Text> _text;
    Inject<IUIIconLocator> _uiIconLocator;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
