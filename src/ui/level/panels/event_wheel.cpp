/*
 * Moves a wheel between numbered steps and counts down the time of the event it holds. SetState
 * checks the request and takes the animation lock, then either ShowAt sets the final look at once
 * or Animate plays it as one sequence that ends in Finish. Both ends store the new index and
 * release the lock. The countdown is separate: OnUpdate rewrites its text while the timer is
 * active, ticking and has an event.
 */
#include "ui/level/panels/event_wheel.h"

#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/events/i_event.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"

namespace Game {

namespace {

/// How far the number rolls up to make room for the next one.
constexpr float NumberRoll = 50;

}  // namespace

void EventWheel::Describe(Fields& fields) {
    fields("ForegroundItemImage", _foregroundItemImage);
    fields("ForegroundItemSubContainer", _foregroundItemSubContainer);
    fields("SubContainerTextCurrent", _subContainerTextCurrent);
    fields("SubContainerTextNext", _subContainerTextNext);
    fields("ForegroundItemProgressBar", _foregroundItemProgressBar);
    fields("ForegroundItemBorder", _foregroundItemBorder);
    fields("IconImage", _iconImage);
    fields("TimerText", _timerText);
    fields("ForegroundItemStateAngles", _foregroundItemStateAngles);
    fields("ForegroundStateSwitchDuration", _foregroundStateSwitchDuration);
    fields("ForegroundStateSwitchEase", _foregroundStateSwitchEase);
    fields("ForegroundSubContainerSwitchDuration", _foregroundSubContainerSwitchDuration);
    fields("ForegroundSubContainerSwitchEase", _foregroundSubContainerSwitchEase);
    fields("ForegroundProgressBarSlideDuration", _foregroundProgressBarSlideDuration);
    fields("ForegroundBorderVanishDuration", _foregroundBorderVanishDuration);
}

void EventWheel::Construct() {
    _currentEvent = nullptr;
    SetTimerActive(false);
    SetTimerTicking(false);
}

// A null event is the way to clear the wheel: it hides the timer and stops the ticking in one
// call.
void EventWheel::SetCurrentEvent(std::shared_ptr<IEvent> event) {
    _currentEvent = std::move(event);
    SetTimerActive(_currentEvent != nullptr);
    SetTimerTicking(_currentEvent != nullptr);
}

// Active means shown, while ticking means that the text is being rewritten. The text's parent is
// switched, so whatever else stands under that parent goes with it; with no parent only the flag
// changes.
void EventWheel::SetTimerActive(bool isActive) {
    _isTimerActive = isActive;
    if (SceneObject* parent = _timerText->Object().GetParent()) {
        parent->SetActive(isActive);
    }
}

void EventWheel::SetState(int newStateIndex, bool animated) {
    // A fresh wheel already stands at step 0, so its template is drawn showing that step.
    const int count = static_cast<int>(_foregroundItemStateAngles.size());
    // A request during an animation is dropped and not queued, so a caller that needs the step
    // must ask again once IsAnimating is false.
    if (newStateIndex < 0 || newStateIndex == _currentStateIndex || newStateIndex >= count || _isAnimationProcess) {
        return;
    }
    // The lock is held until ShowAt or Finish releases it, which keeps a second sequence from
    // moving the same parts.
    _isAnimationProcess = true;
    WriteNumber(*_subContainerTextNext, newStateIndex);
    if (animated) {
        Animate(newStateIndex);
    } else {
        ShowAt(newStateIndex);
    }
}

void EventWheel::NextState(bool animated) {
    const int count = static_cast<int>(_foregroundItemStateAngles.size());
    // With three angles, step 2 leads to (2 + 1) % 3 = 0. The check for an empty list avoids a
    // remainder by zero, and SetState then refuses the 0 because it is not below the count.
    SetState(count > 0 ? (_currentStateIndex + 1) % count : 0, animated);
}

bool EventWheel::IsLast(int index) const {
    return index == static_cast<int>(_foregroundItemStateAngles.size()) - 1;
}

// Sets directly what Animate reaches over time: on the last step a full ring and no border, on the
// others an empty ring and a visible border. The index must already be checked, as it goes
// straight into the list of angles.
void EventWheel::ShowAt(int newStateIndex) {
    _foregroundItemImage->Object().SetLocalRotation(_foregroundItemStateAngles[newStateIndex]);
    WriteNumber(*_subContainerTextCurrent, newStateIndex);
    const bool last = IsLast(newStateIndex);
    _foregroundItemProgressBar->SetProgress(last ? 1 : 0);
    _foregroundItemBorder->SetAlpha(last ? 0 : 1);
    _currentStateIndex = newStateIndex;
    _isAnimationProcess = false;
}

// The parts play one after another. With the default durations a move between two middle steps
// takes 0.5 + 0.5 = 1 second, and entering or leaving the last step adds another second for the
// ring and the border.
void EventWheel::Animate(int newStateIndex) {
    UIProgressBar* ring = _foregroundItemProgressBar;
    // The returned tween outlives this call, so its callback holds the ring and both ends by
    // value. From 1 to 0, a fraction of 0.25 sets the ring to 0.75.
    const auto slideRing = [this, ring](float from, float to) {
        return Tweens::Progress(this, _foregroundProgressBarSlideDuration,
                                [ring, from, to](float fraction) { ring->SetProgress(from + (to - from) * fraction); });
    };
    Engine::TweenSequence sequence = Tweens::Sequence(this);
    // The current index is still the old step here, as Finish changes it. Leaving the last step
    // first undoes its look, border in and ring drained, before the dial turns.
    if (IsLast(_currentStateIndex)) {
        sequence = sequence.Append(Tweens::Fade(this, _foregroundItemBorder, 1, _foregroundBorderVanishDuration))
                       .Append(slideRing(1, 0));
    }
    sequence = sequence
                   .Append(Tweens::Rotate(this, &_foregroundItemImage->Object(),
                                          _foregroundItemStateAngles[newStateIndex], _foregroundStateSwitchDuration)
                               .SetEase(_foregroundStateSwitchEase))
                   .Append(Tweens::LocalMoveBy(this, &_foregroundItemSubContainer->Object(), {0, NumberRoll, 0},
                                               _foregroundSubContainerSwitchDuration)
                               .SetEase(_foregroundSubContainerSwitchEase));
    // Entering the last step mirrors the leaving: the ring fills first, then the border fades,
    // which ends in the same look that ShowAt sets.
    if (IsLast(newStateIndex)) {
        sequence = sequence.Append(slideRing(0, 1))
                       .Append(Tweens::Fade(this, _foregroundItemBorder, 0, _foregroundBorderVanishDuration));
    }
    sequence.OnComplete([this, newStateIndex] { Finish(newStateIndex); });
}

void EventWheel::Finish(int newStateIndex) {
    SceneObject& numbers = _foregroundItemSubContainer->Object();
    // The roll moved the holder of the numbers up by 50, so it goes back by the same amount while
    // the current text takes the new number. Without this each animated step would leave the
    // holder 50 higher.
    numbers.SetLocalPosition(numbers.GetLocalPosition() - Vector3{0, NumberRoll, 0});
    WriteNumber(*_subContainerTextCurrent, newStateIndex);
    _currentStateIndex = newStateIndex;
    _isAnimationProcess = false;
}

void EventWheel::WriteNumber(Engine::Text& text, int index) const {
    // Indices count from 0 and the player's numbers from 1, so index 0 is written as "1".
    text.SetText(Format("{0}", index + 1));
}

void EventWheel::OnUpdate() {
    if (!_isTimerActive || !_isTimerTicking || _currentEvent == nullptr) {
        return;
    }
    // The network time manager is an optional injection; without one the countdown runs on the
    // engine's own UTC clock.
    const DateTime now = _networkTimeManager ? _networkTimeManager->GetUTCDateTimeWithTimeZone() : Time::UtcNow();
    if (_currentEvent->IsFinished(now)) {
        // The text gets an empty time span once and the ticking stops, so later frames return
        // early until SetCurrentEvent or SetTimerTicking starts it again.
        _isTimerTicking = false;
        _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, TimeSpan()));
        return;
    }
    _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, _currentEvent->GetLastTime(now)));
}

const ComponentType<EventWheel> eventWheelType;

}  // namespace Game
