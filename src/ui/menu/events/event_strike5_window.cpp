/*
 * Shows a strike event and leads on to its map. OnShowBegin picks the skin and hands the event to
 * the map early, so that its art can load while this window is up. Continue checks the run's pack:
 * if it is there, the map opens as soon as its art is ready or the wait limit is reached; if it is
 * still downloading, the press is remembered and OnPackLoaded opens the map. Hiding the window
 * cancels both kinds of waiting.
 */
#include "ui/menu/events/event_strike5_window.h"

#include <algorithm>
#include <utility>

#include "content/packs/pack_manager.h"
#include "core/logging/log.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/events/event_window_opener.h"
#include "meta/events/i_event.h"
#include "save/save_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/loading/loading_pack_signal.h"
#include "ui/menu/events/event_strike5_map_window.h"
#include "ui/menu/events/strike5_pack_check.h"

namespace Game {

namespace {

/// Seconds that the window waits for the map's art before it opens the map anyway.
constexpr float MapWaitLimit = 3.0f;
// Matched against the start of the event's id, and only to choose the skin; the event itself stays
// a strike event.
constexpr std::string_view HalloweenIdPrefix = "halloween_";

}  // namespace

const ComponentType<EventStrike5Window> eventStrike5WindowType;
const EventWindow::ParamsKind<EventStrike5Window::WindowParams> eventStrike5ParamsKind;
const EventWindowOpener strike5WindowOpener{
    EEventType::StrikeFive, [](MenuWindowManager& windows, std::shared_ptr<IEvent> event) {
        windows.Show<EventStrike5Window>({EventStrike5Window::WindowParams{{std::move(event)}}});
    }};

// EventType is not checked, since any of its values may be meant.
bool EventStrike5Window::WindowSkinSettings::IsValid() const {
    return BackgroundSprite && RewardButtonSprite && ExitButtonSprite && HeaderFontMaterial.has_value();
}

void EventStrike5Window::WindowSkinSettings::Describe(Fields& fields) {
    fields("EventType", EventType);
    fields("BackgroundSprite", BackgroundSprite);
    fields("RewardButtonSprite", RewardButtonSprite);
    fields("ExitButtonSprite", ExitButtonSprite);
    fields("HeaderFontMaterial", HeaderFontMaterial);
}

bool EventStrike5Window::IsWindowSkinSettingsValid(const std::vector<WindowSkinSettings>& settings) {
    // An empty list is refused, as UpdateWindowSkin would find nothing in it.
    return !settings.empty() && std::ranges::all_of(settings, &WindowSkinSettings::IsValid);
}

void EventStrike5Window::Describe(Fields& fields) {
    EventWindow::Describe(fields);
    fields("BackgroundImage", _backgroundImage);
    fields("RewardButtonSprite", _rewardButtonSprite);
    fields("ExitButtonSprite", _exitButtonSprite);
    fields("WindowSkinSettings", _windowSkinSettings);
}

// The subscription lasts until Dispose, not just while the window shows, so OnPackLoaded can run
// on a hidden window and has to check for that.
void EventStrike5Window::SubConstruct() {
    _signalBus->Subscribe(this, &EventStrike5Window::OnPackLoaded);
}

void EventStrike5Window::Dispose() {
    EventWindow::Dispose();
    _signalBus->Unsubscribe(this, &EventStrike5Window::OnPackLoaded);
}

// The map is looked up on first use and the pointer is kept for later calls.
EventStrike5MapWindow& EventStrike5Window::MapWindow() {
    if (!_mapWindow) {
        _mapWindow = &_menuWindowManager->GetWindow<EventStrike5MapWindow>();
    }
    return *_mapWindow;
}

// Showing

void EventStrike5Window::OnShowBegin(const WindowArgs& args) {
    EventWindow::OnShowBegin(args);
    // Null for an event of another type; OnContinueClick and OnPackLoaded check for that and do
    // nothing with the map.
    _strikeEvent = std::dynamic_pointer_cast<IEventStrikeFive>(_currentParams.CurrentEvent);
    if (!_strikeEvent) {
        Log::TraceError(GameLogTag::UI, "EventStrike5Window: The event is no strike-five event");
        return;
    }
    UpdateWindowSkin(_currentParams.CurrentEvent->GetId().starts_with(HalloweenIdPrefix));
    if (IsOpenEvent()) {
        PrepareMap();
    }
}

void EventStrike5Window::PrepareMap() {
    MapWindow().SetParams({.Strike5Event = _strikeEvent});
}

void EventStrike5Window::UpdateWindowSkin(bool isHalloween) {
    const EEventType kind = isHalloween ? EEventType::Halloween : EEventType::StrikeFive;
    // The first entry of the kind wins. If there is none, the window keeps the look it had.
    const auto found = std::ranges::find(_windowSkinSettings, kind, &WindowSkinSettings::EventType);
    if (found == _windowSkinSettings.end()) {
        Log::TraceError(GameLogTag::UI, "EventStrike5Window: Can't find window skin");
        return;
    }
    _backgroundImage->SetSprite(found->BackgroundSprite);
    _rewardButtonSprite->SetSprite(found->RewardButtonSprite);
    _exitButtonSprite->SetSprite(found->ExitButtonSprite);
    // Without a material of its own, a skin leaves the header's style unchanged.
    if (found->HeaderFontMaterial) {
        _headerText->Style = *found->HeaderFontMaterial;
    }
}

// The continue button is shown in both states; only the close button goes away once the event is
// finished.
void EventStrike5Window::SetButtonsState(bool isFinished) {
    _continueButton->Object().SetActive(true);
    _clsButton->Object().SetActive(!isFinished);
}

// Continue

void EventStrike5Window::OnContinueClick() {
    // Taken before the base handler runs, so that the state at the press decides. The window may
    // be hidden after that handler, hence the check of IsShowing below it.
    const bool isOpen = IsOpenEvent();
    EventWindow::OnContinueClick();
    if (!isOpen || !_strikeEvent || !IsShowing()) {
        return;
    }
    const Strike5PackServices services{.Packs = _packManager.Get(),
                                       .Network = _networkManager.Get(),
                                       .FreeSpace = _freeSpaceManager.Get(),
                                       .GlobalWindows = _windowManager.Get(),
                                       .MenuWindows = _menuWindowManager.Get()};
    const int strikeLevel = _saveManager->GetActiveStorage().GetStrikeLevel();
    const EStrike5PackCheck pack = CheckStrike5Pack(services, strikeLevel);
    if (pack == EStrike5PackCheck::Loaded) {
        TryOpenMap();
    }
    // A pack that comes down in a blink would leave the press without an answer: the map opens once it is there,
    // unless the window hides first. A missing pack leaves the button waiting for another press.
    _isMapAwaited = pack == EStrike5PackCheck::Downloading;
}

void EventStrike5Window::OnPackLoaded(const LoadingPackSignal& signal) {
    // Other states of the download are ignored, and so is an end that comes before a strike event
    // was ever shown.
    if (signal.State != LevelPackState::End || !_strikeEvent) {
        return;
    }
    if (IsOpenEvent()) {
        // Costs little when the map already has this event, as SetParams compares the ids and
        // returns early.
        PrepareMap();
    }
    _continueButton->SetInteractable(true);
    // Clears the remembered press as it reads it, so that a second end signal cannot open the map
    // again.
    const bool isAwaited = std::exchange(_isMapAwaited, false);
    // All of this is asked anew because time has passed since the press: the window may be hidden,
    // the event over, or the pack that ended another one.
    if (isAwaited && IsShowing() && IsOpenEvent() && _packManager->IsLoadedCurrentLevelPack(EPackType::Strike5)) {
        TryOpenMap();
    }
}

// The map

void EventStrike5Window::TryOpenMap() {
    // Stops an earlier wait, so that two presses do not end in two routines that both show the
    // map.
    _waitStrikeCorutine.Stop();
    if (MapWindow().IsStrikeLoaded()) {
        ShowMap();
        return;
    }
    _waitStrikeCorutine = StartRoutine(WaitStrikeUntilLoad());
}

Routine EventStrike5Window::WaitStrikeUntilLoad() {
    float elapsed = 0;
    while (!MapWindow().IsStrikeLoaded()) {
        // The frame's time is added before the check, so at 0.5 seconds a frame the wait ends on
        // the sixth pass, when the sum reaches 3. The map then shows with its default background,
        // and art that comes later is still put in by the map's own callback.
        elapsed += Time::Delta();
        if (elapsed >= MapWaitLimit) {
            Log::TraceError(GameLogTag::UI,
                            "EventStrike5Window: EventStrike5MapWindow Can't load strike map, break wait.");
            break;
        }
        Log::TraceWarning(GameLogTag::UI, "EventStrike5Window: EventStrike5MapWindow wait strike map.");
        co_await NextFrame{};
    }
    ShowMap();
}

void EventStrike5Window::ShowMap() {
    _menuWindowManager->Hide(*this);
    // Past the queue of windows, so that a level's briefing can open over the map.
    MapWindow().Show({});
}

// Forgets the awaited pack and stops the wait for the art, so that a window the player has left
// does not open the map afterwards.
void EventStrike5Window::OnHideComplete() {
    EventWindow::OnHideComplete();
    _isMapAwaited = false;
    _waitStrikeCorutine.Stop();
    _waitStrikeCorutine = {};
}

}  // namespace Game
