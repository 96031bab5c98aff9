#pragma once

#include "core/prelude.h"
#include "fx/common/fx_pool.h"

namespace Engine {
class Image;
}

namespace Game {

class IUIIconLocator;
class UIGameCanvas;
enum class EWorkerType;

/// One icon of the level canvas that shows a worker's portrait, a booster or a bonus for a moment.
class FXAdditionalWorker final : public Component {
public:
    using Pool = FXPool<UIGameCanvas, FXAdditionalWorker, Vector3, EWorkerType>;

    /// Stands opaque and unscaled at `position` and asks for the portrait of `worker`.
    void OnSpawn(Vector3 position, EWorkerType worker);
    void OnDespawn();
    /// Mirrors the portrait.
    void ReverseImage();
    /// Shows `sprite` in place of the portrait asked for.
    void SetSprite(Asset<Sprite> sprite);

    void Describe(Fields& fields) override;

private:
    /// The icon picture, the field "Image" of the template.
    Engine::Image* _image = nullptr;
    /// Counts the pictures asked for, so that only the latest answer shows.
    int _request = 0;

    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
