#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "fx/arrow/fx_arrow.h"

namespace Game {

/// A bouncing arrow over a point of the map: what blocks the way to a tapped object, or what must be dealt with
/// before an object can be used. Every call shows an arrow of its own, which fades in, hops twice and fades out.
///
///     _arrowManager->Show(blocker.GetPosition());
class FXArrowManager final : public Service, public IDisposable {
public:
    static constexpr float JumpPower = 1;
    static constexpr int Jumps = 2;
    static constexpr float ShowSeconds = 1.2f;
    static constexpr float FadeSeconds = 0.5f;
    /// When the arrow starts to fade out.
    static constexpr float FadeOutAt = 0.7f;

    void Show(Vector3 position);

    /// Arrows out of their pool now.
    int GetArrowCount() const { return static_cast<int>(_arrows.size()); }

    void Dispose() override;

private:
    void Return(FXArrow& arrow);

    std::map<FXArrow*, Tween> _arrows;

    Inject<FXArrow::Pool> _arrowPool;
};

}  // namespace Game
