/*
 * Runs one pooled button through its cycle: Reinitialize binds an event, picks the icon and starts
 * the countdown, OnUpdate rewrites the text while that runs, and Despawned drops the event and
 * stops it. The bound event and the ticking flag are the state these steps share. A Strike5 run
 * past level index 0 takes a path of its own: the map window gets its parameters after the spawn,
 * and a tap opens that map directly.
 */
#include "ui/menu/home/hs_event_button.h"

#include <algorithm>

#include "content/network/network_time_manager.h"
#include "content/packs/pack_manager.h"
#include "content/packs/pack_types.h"
#include "core/localization/localization_system.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "core/timing/format_helper.h"
#include "engine/assets/content_check.h"
#include "engine/async/waits.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/events/event_lifecycle_handler.h"
#include "meta/events/i_event.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/events/event_clock.h"
#include "ui/menu/events/event_strike5_map_window.h"

namespace Game {

const ComponentType<HSEventButton> hsEventButtonType;

// An empty list or a record without an icon throws, under the key that Describe uses. A kind of
// event that has no record passes, and shows up only when SetIcon looks for it.
const ContentCheck<HSEventButton> hsEventButtonCheck([](const HSEventButton& button) {
    if (!HSEventButton::IsIconSettingsValid(button.GetIconSettings())) {
        throw FieldError("IconSettings", "needs an icon for each kind of event, and at least one");
    }
});

namespace {

// At level index 0 the answer is false even with the pack loaded, so a tap then goes through the
// lifecycle handler. Reinitialize and OpenWindow both ask here, which keeps the map that is
// prepared and the map that is opened under one rule.
bool IsStrikeFiveOnItsWay(const IEvent& event, PackManager& packs) {
    return dynamic_cast<const IEventStrikeFive*>(&event) != nullptr &&
           packs.IsLoadedCurrentLevelPack(EPackType::Strike5) && event.GetCurrentLevelIndex() > 0;
}

}  // namespace

void HSEventButton::IconSettings::Describe(Fields& fields) {
    fields("EventType", EventType);
    fields("Icon", Icon);
}

bool HSEventButton::IsIconSettingsValid(const std::vector<IconSettings>& settings) {
    return !settings.empty() && std::ranges::all_of(settings, &IconSettings::IsValid);
}

void HSEventButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("BackgroundImage", _backgroundImage);
    fields("TimerText", _timerText);
    fields("IconSettings", _iconSettings);
}

// The network clock is an optional injection; where it is null, the countdown runs on
// Time::UtcNow.
DateTime HSEventButton::Now() const {
    if (NetworkTimeManager* clock = _networkTimeManager.Get()) {
        return clock->GetUTCDateTimeWithTimeZone();
    }
    return Time::UtcNow();
}

void HSEventButton::Reinitialize(std::shared_ptr<IEvent> event, SceneObject* parent) {
    Object().SetParent(parent, KeepPlace::Local);
    _currentEvent = std::move(event);
    if (!_currentEvent) {
        return;
    }
    // The id outranks the reported type: "halloween_1" gets the Halloween icon even if the event
    // reports CollectItemOnLevel.
    SetIcon(_currentEvent->GetId().starts_with(SeasonalIdPrefix) ? EEventType::Halloween
                                                                 : _currentEvent->GetEventType());
    if (IsStrikeFiveOnItsWay(*_currentEvent, *_packManager)) {
        StartRoutine(LoadStrike5Event(_currentEvent));
    }
    _isTimerTicking = true;
}

// A type without a record is logged and the sprite stays as it was, which on a reused button can
// be the icon of an earlier event.
void HSEventButton::SetIcon(EEventType type) {
    const auto found = std::ranges::find(_iconSettings, type, &IconSettings::EventType);
    if (found == _iconSettings.end()) {
        Log::TraceErrorFormat(GameLogTag::UI, "EventButton: Can't find Icon for event type = {0}", type);
        return;
    }
    _backgroundImage->SetSprite(found->Icon);
}

// The event comes by value, so the coroutine holds its own reference across the wait, whatever
// happens to _currentEvent meanwhile.
Routine HSEventButton::LoadStrike5Event(std::shared_ptr<IEvent> event) {
    co_await NextFrame{};
    // The map of the run is made ready before it opens.
    _menuWindowManager->GetWindow<EventStrike5MapWindow>().SetParams(
        {.Strike5Event = std::dynamic_pointer_cast<IEventStrikeFive>(event)});
}

void HSEventButton::OnUpdate() {
    if (!_currentEvent || !_isTimerTicking) {
        return;
    }
    // Finished as its window sees it, so that the claim shown here is the one that the window offers.
    if (!IsEventFinished(*_currentEvent, _networkTimeManager.Get())) {
        // A remaining time below zero, say -2 seconds, is shown as zero until IsEventFinished
        // agrees that the event is over.
        const TimeSpan left = std::max(_currentEvent->GetLastTime(Now()), TimeSpan());
        _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, left));
        return;
    }
    _timerText->SetText(_localizationSystem->_("ui.common.claim"));
    // The claim text is written once; with the flag down, OnUpdate returns early until the next
    // Reinitialize with an event.
    _isTimerTicking = false;
}

void HSEventButton::Despawned() {
    _currentEvent = nullptr;
    Object().SetActive(false);
    _isTimerTicking = false;
}

void HSEventButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    OpenWindow();
}

void HSEventButton::OpenWindow() {
    if (!_currentEvent) {
        return;
    }
    // The seasonal event opens from its own place on the map, not from here.
    const bool isCollect = dynamic_cast<const IEventCollectItemOnLevel*>(_currentEvent.get()) != nullptr;
    const bool isStrikeFive = dynamic_cast<const IEventStrikeFive*>(_currentEvent.get()) != nullptr;
    // A run under way goes on from its map, which was made ready when the button came. The map opens past the queue
    // of windows, as the run's window opens it, or the briefing of a stop would wait behind it.
    if (IsStrikeFiveOnItsWay(*_currentEvent, *_packManager)) {
        _menuWindowManager->GetWindow<EventStrike5MapWindow>().Show({});
    } else if (isCollect || isStrikeFive) {
        _eventLifecycleHandler->ShowEventWindow(_currentEvent);
    }
}

}  // namespace Game
