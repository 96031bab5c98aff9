/*
 * Dresses the banner for one event and keeps its countdown current. Show stores the event in
 * _currentEvent, fills the chest panel, animation, pictures and item count from it, and then
 * activates the object. OnUpdate rewrites the timer while _isShowing is set, until Hide clears it.
 * The event passed to Show must not be null, since it is dereferenced at once. The timer,
 * character, item and chest panel widgets are optional and checked before use.
 */
#include "ui/menu/events/event_window_skin.h"

#include "content/icons/ui_icon_locator.h"
#include "core/localization/localization_system.h"
#include "engine/animation/figure_graphic.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/chests/chest_manager.h"
#include "meta/events/event_skin.h"
#include "meta/events/i_event.h"
#include "ui/menu/events/event_chest_set.h"
#include "ui/menu/events/event_clock.h"

namespace Game {

const ComponentType<EventWindowSkin> eventWindowSkinType;

void EventWindowSkin::Describe(Fields& fields) {
    fields("TimerText", _timerText);
    fields("EventImage", _eventImage);
    fields("CharacterImage", _characterImage);
    fields("ItemImage", _itemImage);
    fields("ItemCount", _itemCount);
    fields("ChestAnimation", _chestAnimation);
    fields("EventChestSet", _eventChestSet);
}

void EventWindowSkin::Show(std::shared_ptr<IEvent> event) {
    _isShowing = true;
    _currentEvent = std::move(event);
    const std::shared_ptr<const EventSkin> skin = _currentEvent->GetSkin();
    if (_eventChestSet) {
        _eventChestSet->SetRewards(_chestManager->GetEventReward(*_currentEvent));
    }
    // A look without a chest of its own keeps the one of the template.
    if (skin && skin->Animation.Animation) {
        // Has to come before UpdateAnimation: the animation names played there belong to the same
        // look that is put on here.
        skin->Animation.Dress(*_chestAnimation);
    }
    UpdateAnimation();
    if (_eventChestSet) {
        _eventChestSet->Open();
    }
    SetTimer();
    if (skin) {
        _eventImage->SetSprite(skin->BriefingBackground);
        if (_characterImage) {
            // With no characters an empty sprite is set, so the picture of the event shown before
            // does not remain.
            _characterImage->SetSprite(skin->Characters.empty() ? Asset<Sprite>() : skin->Characters.front());
        }
    }
    ShowItemCount();
    Object().SetActive(true);
}

// Only an event that implements IEventCollectItemOnLevel has a count. For others both widgets are
// switched off, which also clears them after a collect event.
void EventWindowSkin::ShowItemCount() {
    const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(_currentEvent.get());
    if (!_itemImage || !_itemCount) {
        return;
    }
    _itemImage->Object().SetActive(collect != nullptr);
    _itemCount->Object().SetActive(collect != nullptr);
    if (!collect) {
        return;
    }
    // The icon may arrive after the banner is destroyed, so the callback holds the banner weakly.
    // It shares ownership of the event, so the comparison below cannot match a new event placed at
    // a freed address.
    const Weak<EventWindowSkin> self = this;
    const std::shared_ptr<IEvent> event = _currentEvent;
    _uiIconLocator->GetItemIconAsync(collect->GetItemType(), [self, event](Asset<Sprite> icon) {
        // An answer for an event that the banner no longer shows is dropped.
        if (EventWindowSkin* banner = self.Get(); banner && banner->_currentEvent == event) {
            banner->_itemImage->SetSprite(std::move(icon));
        }
    });
    _itemCount->SetText(Format("{0}/{1}", collect->GetCurrentCount(), collect->GetMaximumCount()));
}

void EventWindowSkin::UpdateAnimation() {
    const std::shared_ptr<const EventSkin> skin = _currentEvent->GetSkin();
    if (!skin || !skin->Animation.Animation) {
        return;
    }
    const ChestAnimationSettings& chest = skin->Animation;
    _chestAnimation->Play(IsEventWon(*_currentEvent) ? chest.PreOpenIdleAnimationName : chest.IdleAnimationName, true,
                          0);
}

void EventWindowSkin::OnUpdate() {
    if (_isShowing) {
        SetTimer();
    }
}

void EventWindowSkin::SetTimer() {
    if (_timerText) {
        _timerText->SetText(FormatTimeLeft());
    }
}

// Splits the time into parts: 26 hours and 5 seconds give days 1, hours 2, minutes 0 and seconds
// 5, while 90 seconds give 0, 1 and 30 with no day part. Zero or negative time, or no event, gives
// three zeros, so a negative part is not shown.
std::string EventWindowSkin::FormatTimeLeft() const {
    const TimeSpan left =
        _currentEvent ? _currentEvent->GetLastTime(EventWindowNow(_networkTimeManager.Get())) : TimeSpan();
    if (left.TotalMilliseconds() <= 0) {
        return Format("{0} {1} {2}", BuildTimePart("ui.market.sale.countdown.hours", 0),
                      BuildTimePart("ui.market.sale.countdown.minutes", 0),
                      BuildTimePart("ui.market.sale.countdown.seconds", 0));
    }
    const std::string clock = Format("{0} {1} {2}", BuildTimePart("ui.market.sale.countdown.hours", left.Hours()),
                                     BuildTimePart("ui.market.sale.countdown.minutes", left.Minutes()),
                                     BuildTimePart("ui.market.sale.countdown.seconds", left.Seconds()));
    if (left.Days() >= 1) {
        return BuildTimePart("ui.market.sale.countdown.days", left.Days()) + " " + clock;
    }
    return clock;
}

std::string EventWindowSkin::BuildTimePart(const std::string& key, int64_t value) const {
    return _localizationSystem->_(key, {Format("{0}", value)});
}

void EventWindowSkin::Hide() {
    _isShowing = false;
    Object().SetActive(false);
}

}  // namespace Game
