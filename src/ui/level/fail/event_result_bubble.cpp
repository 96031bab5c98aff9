/*
 * Moves a panel between its resting place and a spot one panel width to the left, and fades a
 * bubble in once the panel has arrived. Show can play this or jump to the end, while Hide always
 * acts at once. The slide and the fade are kept as separate sequences, so that each can be stopped
 * before a new state is set.
 */
#include "ui/level/fail/event_result_bubble.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "meta/event_items/event_level_handler.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

constexpr float BubbleFadeTime = 0.5f;

}  // namespace

const ComponentType<EventResultBubble> eventResultBubbleType;

void EventResultBubble::Describe(Fields& fields) {
    fields("BubbleCanvasGroup", _bubbleCanvasGroup);
    fields("ShowAnimationTime", _showAnimationTime);
    fields("Ease", _ease);
}

void EventResultBubble::Construct() {
    if (_bubbleCanvasGroup) {
        _bubbleCanvasGroup->SetAlpha(0);
        _bubbleCanvasGroup->Object().SetActive(true);
    }
    _defaultLocalPosition = Object().GetLocalPosition();
    const float width = RectTransform::Of(Object()).GetSize().X;
    // The resting place has to be read before Hide moves the object. A panel 400 wide that rests
    // at X 100 waits at X -300.
    _hidedLocalPosition = _defaultLocalPosition + Vector3{-1, 0, 0} * width;
    Hide();
}

// The item count is asked for only once the handler is initialized; without items, the level type
// alone decides.
bool EventResultBubble::IsReadyToShow() const {
    if (_eventLevelHandler->IsInitialized() && _eventLevelHandler->GetCount() > 0) {
        return true;
    }
    return _saveManager->GetActiveStorage().GetTypeLevel() == ELevelType::Strike5;
}

// True from the start of the slide, as Show activates the object first.
bool EventResultBubble::IsShowing() const {
    return Object().IsActiveSelf();
}

void EventResultBubble::Show(bool animated) {
    Object().SetActive(true);
    if (!animated) {
        _slide.Kill();
        Object().SetLocalPosition(_defaultLocalPosition);
        ToggleBubble(true, false);
        return;
    }
    _slide.Complete();
    _slide = Tweens::Sequence(this).Append(
        Tweens::LocalMove(this, &Object(), _defaultLocalPosition, _showAnimationTime).SetEase(_ease));
    _slide.OnComplete([this] { ToggleBubble(true, true); });
}

void EventResultBubble::Hide() {
    // Left running, the slide would go on moving the object and then bring the bubble back.
    _slide.Kill();
    ToggleBubble(false, false);
    Object().SetActive(false);
    Object().SetLocalPosition(_hidedLocalPosition);
}

void EventResultBubble::ToggleBubble(bool visible, bool animated) {
    if (!_bubbleCanvasGroup) {
        return;
    }
    const float alpha = visible ? 1.f : 0.f;
    if (!animated) {
        _fade.Kill();
        _bubbleCanvasGroup->SetAlpha(alpha);
        return;
    }
    _fade.Complete();
    _fade = Tweens::Sequence(this).Append(Tweens::Fade(this, _bubbleCanvasGroup, alpha, BubbleFadeTime));
}

}  // namespace Game
