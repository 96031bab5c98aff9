/*
 * Drives one chest widget through parts bound by Describe: settings dress and loop the figure,
 * counts fill the bar and its text, and visibility works through the canvas group's alpha. The
 * visible flag records the requested state at once, so IsVisible already answers false while a
 * fade out is still running.
 */
#include "ui/level/panels/briefing_window_chest.h"

#include "engine/animation/figure_graphic.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "meta/events/chest_animation_settings.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"

namespace Game {

void BriefingWindowChest::Describe(Fields& fields) {
    fields("IconImage", _iconImage);
    fields("SkeletonGraphic", _skeletonGraphic);
    fields("ProgressBar", _progressBar);
    fields("ProgressText", _progressText);
    fields("CanvasGroup", _canvasGroup);
}

void BriefingWindowChest::SetAnimation(const ChestAnimationSettings& settings) {
    settings.Dress(*_skeletonGraphic);
    _skeletonGraphic->Play(settings.IdleAnimationName, true, 0);
}

void BriefingWindowChest::SetProgress(int currentCount, int maxCount) {
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. Nothing
    // is clamped here, so 5 of 4 passes 1.25 on.
    const float progress = maxCount > 0 ? static_cast<float>(currentCount) / static_cast<float>(maxCount) : 1.f;
    _progressBar->SetProgress(progress);
    _progressText->SetText(Format("{0}/{1}", currentCount, maxCount));
}

void BriefingWindowChest::SetVisibility(bool isVisible, bool animated) {
    if (isVisible == _isVisible) {
        return;
    }
    _isVisible = isVisible;
    const float alpha = isVisible ? 1.f : 0.f;
    if (!animated) {
        _canvasGroup->SetAlpha(alpha);
        return;
    }
    // A fade still running on this group is brought to its end first, so that two fades don't
    // write the same alpha.
    Tweens::Complete(_canvasGroup);
    Tweens::Fade(this, _canvasGroup, alpha, FadeSeconds);
}

const ComponentType<BriefingWindowChest> briefingWindowChestType;

}  // namespace Game
