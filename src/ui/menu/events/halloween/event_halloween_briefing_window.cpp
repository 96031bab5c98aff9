/*
 * Shows the seasonal story's briefing and decides where its continue button leads. `OnShowBegin`
 * takes the event from the window's argument into `_event`, which the label, the countdown and the
 * click all read afterwards. A click goes to the accusation when `IsAccusationDue` says so, and
 * otherwise to the current level, through a pack download if one is needed. Before a level
 * briefing opens, the level is written to the active save and the level settings are updated
 * asynchronously.
 */
#include "ui/menu/events/halloween/event_halloween_briefing_window.h"

#include <algorithm>

#include "content/network/network_manager.h"
#include "content/packs/level_pack_type.h"
#include "content/packs/pack_manager.h"
#include "content/services/content_error_dialog.h"
#include "content/services/free_space_manager.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "engine/data/date_time.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "level/settings/level_settings_manager.h"
#include "meta/events/event_window_opener.h"
#include "meta/events/i_event.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/loading/loading_pack_window.h"
#include "ui/menu/events/event_clock.h"
#include "ui/menu/events/halloween/event_halloween_choose_character_window.h"

namespace Game {

const ComponentType<EventHalloweenBriefingWindow> eventHalloweenBriefingWindowType;
// The opener is handed a general event, so the cast decides whether the window can serve it. A
// null event, or one that isn't an `IEventHalloween`, opens nothing.
const EventWindowOpener halloweenWindowOpener{
    EEventType::Halloween, [](MenuWindowManager& windows, std::shared_ptr<IEvent> event) {
        auto seasonal = std::dynamic_pointer_cast<IEventHalloween>(std::move(event));
        if (seasonal) {
            windows.Show<EventHalloweenBriefingWindow>({EventHalloweenWindowParam{std::move(seasonal)}});
        }
    }};

std::string EventHalloweenBriefingWindow::FormatTimeLeft(const LocalizationSystem& localization,
                                                         const Engine::TimeSpan& left) {
    // The total decides the form, and the larger form drops the hours: 1 day and 5 hours gives "1"
    // and the day word, while 23 hours still counts down by the second.
    if (left.TotalDays() < 1) {
        return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
    }
    return Format("{0} {1}", left.Days(), localization._(left.Days(), "ui.universal.day"));
}

bool EventHalloweenBriefingWindow::IsAccusationDue(const IEventHalloween& event, const Engine::DateTime& now) {
    // Casting a reference throws `std::bad_cast` when it fails, so the event passed in must also
    // be an `IEvent`.
    const auto& generic = dynamic_cast<const IEvent&>(event);
    // Time is tested before the clues, so an event that is over leads to the accusation even with
    // clues still unfound.
    if (generic.GetEventState() == EEventState::Ended || generic.IsFinished(now)) {
        return true;
    }
    const std::vector<bool>& evidence = event.GetEvidenceProgress();
    // `all_of` is true for an empty range, so without the emptiness test an event with no clue
    // list would be due at once. Found flags of true, true, false give false.
    return !evidence.empty() && std::ranges::all_of(evidence, [](bool isFound) { return isFound; });
}

void EventHalloweenBriefingWindow::Describe(Fields& fields) {
    EventHalloweenWindow::Describe(fields);
    fields("EvidanceGroup", _evidanceGroup);
    fields("EvidanceText", _evidanceText);
    fields("BriefingText", _briefingText);
    fields("TimerText", _timerText);
    fields("RemainingTime", _remainingTime);
}

Engine::DateTime EventHalloweenBriefingWindow::GetCurrentDateTime() const {
    return EventWindowNow(_networkTimeManager.Get());
}

bool EventHalloweenBriefingWindow::IsEvidenceShown() const {
    return _evidanceGroup->IsActiveSelf();
}

// Showing

void EventHalloweenBriefingWindow::OnShowBegin(const WindowArgs& args) {
    const EventHalloweenWindowParam* param = ReadParam(args);
    // A missing argument clears the event, so a repeated showing can't go on with the one from
    // last time.
    _currentEventParam = param ? *param : EventHalloweenWindowParam{};
    _event = _currentEventParam.CurrentEvent;
    if (_event) {
        // The very first briefing only greets; the clues come with every later one.
        _evidanceGroup->SetActive(_event->IsGreetingsShown());
        // Must follow the line above, which reads the same flag; set first, it would bring the
        // clues into the very first greeting.
        _event->SetGreetingsShown();
    }
    // Needs `_event` in place already, since the continue label depends on it.
    Localize();
    // `ShowLevelBriefing` turns the button off while the settings load, so every showing starts by
    // turning it on.
    _continueButton->SetInteractable(true);
    RefreshTimeLeft();
    EventHalloweenWindow::OnShowBegin(args);
}

void EventHalloweenBriefingWindow::Localize() {
    _evidanceText->SetText(_localizationSystem->_("ui.window.halloween.evidance"));
    // The label holds the answer as of this call; `OnContinueClick` asks again with the time of
    // the click.
    const bool isAccusation = _event && IsAccusationDue(*_event, GetCurrentDateTime());
    _continueText->SetText(
        _localizationSystem->_(isAccusation ? "ui.window.halloween.to_accusation" : "ui.window.event.continue"));
    _headerText->SetText(_localizationSystem->_("ui.window.halloween.briefing_header"));
    _briefingText->SetText(_localizationSystem->_("ui.window.halloween.briefing_description"));
}

void EventHalloweenBriefingWindow::OnUpdate() {
    RefreshTimeLeft();
}

// Called on showing as well as on each update, so the time is filled in before the first update
// comes.
void EventHalloweenBriefingWindow::RefreshTimeLeft() {
    if (!_event) {
        return;
    }
    const auto& event = dynamic_cast<const IEvent&>(*_event);
    const Engine::DateTime now = GetCurrentDateTime();
    // A finished event gets a fixed text, which keeps `FormatTimeLeft` from being given a span
    // that has run out.
    if (event.IsFinished(now)) {
        _remainingTime->SetText(_localizationSystem->_("ui.window.event.open"));
        return;
    }
    _remainingTime->SetText(FormatTimeLeft(*_localizationSystem, event.GetLastTime(now)));
}

// Continue

void EventHalloweenBriefingWindow::OnContinueClick() {
    if (!_event || !IsShowing()) {
        return;
    }
    if (IsAccusationDue(*_event, GetCurrentDateTime())) {
        ShowAccusation();
        return;
    }
    StartCurrentLevel();
}

void EventHalloweenBriefingWindow::ShowAccusation() {
    // The event goes on to the accusation in `_currentEventParam`, the same parameter that this
    // window was shown with.
    _menuWindowManager->Hide(*this);
    _menuWindowManager->Show<EventHalloweenChooseCharacterWindow>({_currentEventParam});
}

// Three ways out: the pack is there and the level briefing opens, the pack must be downloaded and
// the loading window opens, or an error says why it can't be.
void EventHalloweenBriefingWindow::StartCurrentLevel() {
    if (_packCollector->IsLoadedCurrentLevelPack(EPackType::Halloween)) {
        ShowLevelBriefing(true);
        return;
    }
    const std::optional<int> level = _event->GetCurrentLevel();
    switch (_packCollector->TryLoadNextLevelPack(EPackType::Halloween)) {
        case ECheckingPackState::Load:
            // The network is tested before the space, so when both fail the player is told of the
            // network alone.
            if (!_networkManager->IsNetworkAvailability()) {
                ShowContentError(*_windowManager, "ui.common.error.network");
            } else if (!_freeSpaceManager->HasFreeSpace()) {
                ShowContentError(*_windowManager, "ui.common.error.no_free_space");
            } else {
                // Checked against the seasonal packs once the download ends, not the strike-five ones.
                _menuWindowManager->Show<LoadingPackWindow>(
                    {level.value_or(0), LevelPackType::EventsLevels, EPackType::Halloween});
            }
            break;
        case ECheckingPackState::Complete:
        case ECheckingPackState::None:
            // Neither of these states is taken as proof that the pack is in, so it is asked for
            // again before the briefing opens, this time through the global window manager.
            if (_packCollector->IsLoadedCurrentLevelPack(EPackType::Halloween)) {
                ShowLevelBriefing(false);
            }
            break;
    }
}

void EventHalloweenBriefingWindow::ShowLevelBriefing(bool throughMenu) {
    const std::optional<int> level = _event->GetCurrentLevel();
    if (!level) {
        Log::TraceError(GameLogTag::UI, "EventHalloweenBriefingWindow: The event has no current level");
        return;
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // The type and the number go into the save before `UpdateLevelSettings` is called, as that
    // call is given no level of its own.
    storage.SetTypeLevel(ELevelType::Halloween);
    storage.SetHalloweenLevel(*level);
    // Stops a second tap from starting another update while this one is pending. Both outcomes
    // below turn the button on again.
    _continueButton->SetInteractable(false);
    // The promise may settle after the menu has gone: its steps end with this window.
    _levelSettingsManager->UpdateLevelSettings()
        .Then(this,
              [this, throughMenu] {
                  _continueButton->SetInteractable(true);
                  // The level briefing shows alone, so this window gives it its place in the queue.
                  _menuWindowManager->Hide(*this);
                  WindowManager& windows =
                      throughMenu ? static_cast<WindowManager&>(*_menuWindowManager) : *_windowManager;
                  windows.Show<BriefingWindow>();
              })
        .Catch(this, [this, level](const std::exception& error) {
            // On failure this window stays up with its button working, so the player can try again
            // once the error is dismissed.
            _continueButton->SetInteractable(true);
            Log::TraceWarningFormat(GameLogTag::UI, "EventHalloweenBriefingWindow: No settings for level {0}: {1}",
                                    *level, error.what());
            ShowContentError(*_windowManager, "ui.home.play.level_missing");
        });
}

}  // namespace Game
