#include "fx/arrow/fx_arrow_manager.h"

#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"

namespace Game {

namespace {

/// The height of a hop at a fraction of the whole bounce, as the jump of a scene object rises and falls.
float HopHeight(float fraction) {
    const float hop = Repeat(fraction * FXArrowManager::Jumps, 1);
    return FXArrowManager::JumpPower * 4 * hop * (1 - hop);
}

}  // namespace

void FXArrowManager::Show(Vector3 position) {
    FXArrow& arrow = _arrowPool->Spawn();
    arrow.SetPoint(position);
    Image& image = arrow.GetImage();
    image.SetColor(Color::White().WithAlpha(0));
    const Tween jump = Tweens::Progress(this, ShowSeconds,
                                        [&arrow, position](float fraction) {
                                            arrow.SetPoint(position + Vector3(0, HopHeight(fraction)));
                                        })
                           .SetEase(Ease::Linear)
                           .SetTarget(&arrow);
    const Tween sequence = Tweens::Sequence(this)
                               .Insert(0, jump)
                               .Insert(0, Tweens::Fade(this, &image, 1, FadeSeconds))
                               .Insert(FadeOutAt, Tweens::Fade(this, &image, 0, FadeSeconds))
                               .OnComplete([this, &arrow] { Return(arrow); });
    _arrows[&arrow] = sequence;
}

void FXArrowManager::Return(FXArrow& arrow) {
    _arrows.erase(&arrow);
    _arrowPool->Despawn(arrow);
}

void FXArrowManager::Dispose() {
    for (auto& [arrow, sequence] : std::exchange(_arrows, {})) {
        sequence.Kill();
        // The pool may have taken its items back first.
        if (_arrowPool->IsOut(*arrow)) {
            _arrowPool->Despawn(*arrow);
        }
    }
}

}  // namespace Game
