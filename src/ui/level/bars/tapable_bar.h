#pragma once

#include "core/prelude.h"
#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/world_point.h"

namespace Engine {
class Image;
}

namespace Game {

class BaseState;

/// A row of segments over an object that must be tapped several times: one segment per tap needed, lit as taps count.
/// The template holds as many segments as the longest series; a longer one shows only those. An object with a
/// `TapBarLook` beside its state gets segments of that look.
class TapableBar final : public Component {
public:
    using Pool = CanvasHolderPool<TapableBar, BaseState*, int, int>;

    struct TapItem {
        Engine::Image* Fill = nullptr;
        Engine::Image* Back = nullptr;

        void SetActive(bool flag) const;
        void SetLook(const Asset<Sprite>& back, const Asset<Sprite>& fill) const;
        void Active() const;
        void Deactive() const;
        void Describe(Fields& fields);
    };

    std::vector<TapItem> TapItems;

    void Reinitialize(BaseState* target, int progress, int maxValue);
    void OnSpawn(BaseState* target, int progress, int maxValue) { Reinitialize(target, progress, maxValue); }
    /// Lights the first `progress` segments; those beyond stay as they are.
    void SetProgress(int progress);

    void Describe(Fields& fields) override;
    void OnLateUpdate() override { _place.Follow(); }

private:
    /// The target's own look, or the template's, which a bar that served another object may no longer wear.
    void TakeLook(const BaseState* target);

    WorldPoint _place;
    Asset<Sprite> _templateBack;
    Asset<Sprite> _templateFill;
    bool _isTemplateLookKept = false;
};

}  // namespace Game
