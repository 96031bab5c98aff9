#pragma once

#include "core/prelude.h"
#include "fx/common/fx_pool.h"

namespace Engine {
class Image;
}

namespace Game {

class UIGlobalCanvas;

/// A like mark of the global interface, or the mark of a strike-five level once `SetDoneStrike5` has turned it (see
/// `FXLikeManager`).
class FXLike final : public Component {
public:
    using Pool = FXPool<UIGlobalCanvas, FXLike, Vector3>;

    /// Shows the strike-five mark in place of the like.
    void SetDoneStrike5();
    bool IsStrike5() const;

    void OnSpawn(Vector3 position);
    /// A like again, for the next time it is taken.
    void OnDespawn();
    void Construct() override;

private:
    /// The image on the item itself.
    Engine::Image* Like = nullptr;
    /// The image of its child "Image".
    Engine::Image* Strike5 = nullptr;
};

}  // namespace Game
