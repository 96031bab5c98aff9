#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "level/vocabulary/level_enums.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class IUIIconLocator;

/// Workers against the need: a worker's face and "free/needed".
class UIHintRowItemWorker final : public Component {
public:
    using Pool = Engine::Pool<UIHintRowItemWorker, SceneObject*, EWorkerType, Asset<Sprite>, int, int>;

    /// Without a sprite the item shows the icon of the kind.
    void Reinitialize(SceneObject* parent, EWorkerType type, Asset<Sprite> sprite, int count, int needed);
    void OnSpawn(SceneObject* parent, EWorkerType type, Asset<Sprite> sprite, int count, int needed) {
        Reinitialize(parent, type, std::move(sprite), count, needed);
    }

private:
    Inject<Engine::Image> _image;
    Inject<Engine::Text> _text;
    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
