/*
 * Keeps the player's events and decides which of them the game sees. `RestoreEvents` fills
 * `_events` from the save, and `ActualizeEvent` filters it, publishes the running and offered
 * events as a fresh `_currentEvents` and fires `EventUpdatedSignal`. Activating and closing an
 * event go through another actualisation, while collected items and finished levels change the
 * event in place, then save and signal. `Construct` has to run before `Initialize`, since the
 * first actualisation works on the restored list. `_endedIds` is saved and restored beside the
 * events.
 */
#include "meta/events/event_manager.h"

#include <algorithm>

#include "config/remote/available_configs_manager.h"
#include "content/network/network_signals.h"
#include "content/network/network_time_manager.h"
#include "core/collections/array_extensions.h"
#include "core/collections/chanced_random.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "level/states/game_state_signals.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_config.h"
#include "meta/events/event_exceptions.h"
#include "meta/events/event_halloween.h"
#include "meta/events/event_signals.h"
#include "meta/events/event_skin.h"
#include "meta/events/event_strike_five.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "social/mail/mail_manager.h"

namespace Game {

namespace {

constexpr SaveKey<bool> EventVersionResetKey{"event_version_1_0_reset"};
constexpr std::string_view AddItemCheat = "add_event_item";
constexpr std::string_view ResetCheat = "reset_event";
constexpr std::string_view SeasonalCheat = "seasonal_event_now";
/// Kept on the device, whichever profile plays.
constexpr SaveKey<bool> SeasonalOnDemandKey{"events_seasonal_on_demand"};
/// Without a clock at start, the first actualisation waits this long for one.
constexpr double ClockWaitSeconds = 3;

/// The three kinds that the manager activates and closes; a plain record or a kind of an older version is none.
bool IsRunnableKind(const IEvent& event) {
    // The casts go by interface, so the periodic collect event passes through its base class.
    return dynamic_cast<const IEventCollectItemOnLevel*>(&event) || dynamic_cast<const IEventStrikeFive*>(&event) ||
           dynamic_cast<const IEventHalloween*>(&event);
}

bool IsRunning(const IEvent& event) {
    // An ended event still counts as running, so it stays visible to the lifecycle handler, which
    // asks for its result window until it is closed.
    return event.GetEventState() == EEventState::Active || event.GetEventState() == EEventState::Ended;
}

}  // namespace

// Life of the manager

void EventManager::Construct() {
    // `GetConfigFile` looks a type up with `at`, which throws for a missing key, so a type that is
    // to be downloaded needs its entry here.
    _configFiles = {{EEventType::CollectItemOnLevel, CollectConfigFile},
                    {EEventType::StrikeFive, StrikeFiveConfigFile},
                    {EEventType::Halloween, HalloweenConfigFile}};
    for (const EventSkin& skin : *_eventSkins) {
        _skins.push_back(std::make_shared<const EventSkin>(skin));
    }
    // Restoring comes before the subscriptions, so a signal finds the list already filled. The
    // argument marks the first restore, which also repairs level limits and sorts by the stored
    // start.
    RestoreEvents(true);
    _signalBus->Subscribe(this, &EventManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &EventManager::OnSaveReload);
    _signalBus->Subscribe(this, &EventManager::OnApplicationPause);
    _signalBus->Subscribe(this, &EventManager::OnTimeReloaded);
}

void EventManager::Initialize() {
    // The handle is kept so that an actualisation from elsewhere can stop the delayed first one.
    _startRoutine = _asyncManager->StartRoutine(StartEvents().EndsWith(this));
    RegisterCheats();
    DownloadConfig();
}

void EventManager::Dispose() {
    _signalBus->Unsubscribe(this, &EventManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &EventManager::OnSaveReload);
    _signalBus->Unsubscribe(this, &EventManager::OnApplicationPause);
    _signalBus->Unsubscribe(this, &EventManager::OnTimeReloaded);
    Log::Trace(GameLogTag::Events, "Dispose");
    // This hands the last state to the storage; the subscriptions are gone by then, so no signal
    // changes the events afterwards.
    SaveEvents();
    _cheatSystem->UnregisterCheat(std::string(AddItemCheat));
    _cheatSystem->UnregisterCheat(std::string(ResetCheat));
    _cheatSystem->UnregisterCheat(std::string(SeasonalCheat));
}

Routine EventManager::StartEvents() {
    // The wait lasts its full length even if the clock arrives sooner, and the actualisation
    // follows whether it arrived or not. If it did not, `OnTimeReloaded` makes up for it later.
    if (!_networkTimeManager->IsTimeLoaded()) {
        co_await Seconds(ClockWaitSeconds);
    }
    // True tells `ActualizeEvent` that the call comes from this routine, which it would otherwise
    // stop before the preloading below.
    ActualizeEvent(true);
    co_await PreloadHalloweenPacks();
}

ISaveStorage& EventManager::Storage() const {
    // Asked for anew at each use and not kept, so the manager follows a change of the active
    // storage.
    return _saveManager->GetActiveStorage();
}

// Restoring

EventManager::EventList EventManager::ReadSavedEvents(ISaveStorage& storage) const {
    EventList saved;
    // The list is assigned in one step, so a failed read leaves it empty and the game starts
    // without saved events instead of stopping.
    try {
        saved = storage.GetRunningEvents();
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::Events, "Saved events cannot be read, none are kept: {0}", error.what());
    }
    std::erase(saved, nullptr);
    return saved;
}

void EventManager::RestoreEvents(bool repairMaxLevel) {
    ISaveStorage& storage = Storage();
    EventList saved = ReadSavedEvents(storage);
    _endedIds = storage.GetEndedEventsIds();
    // A storage without this key loses its saved events once; the key is then written, so the next
    // restore keeps them. The ended ids were read before and are not cleared with the events.
    if (!storage.Has(EventVersionResetKey.Name)) {
        Log::Trace(GameLogTag::Events, "Reset older event from last version");
        saved.clear();
        storage.Write(EventVersionResetKey, true);
    }
    _events.clear();
    for (const std::shared_ptr<IEvent>& event : saved) {
        // An object that is no `GenericEvent` is left out. The sort below depends on that, as it
        // casts each kept event to `GenericEvent` and uses the result without a test.
        auto* generic = dynamic_cast<GenericEvent*>(event.get());
        if (!generic) {
            continue;
        }
        // With a `MaxLevel` of 0 the event would fail the range test in `IsOffered`, which
        // compares it with the stored level plus one.
        if (repairMaxLevel && generic->MaxLevel < 1) {
            generic->MaxLevel = RepairedMaxLevel;
        }
        try {
            // The event is added after its setup has succeeded. An `EventParseException` costs
            // this one event, and the loop goes on with the others.
            LoadSkinAndSetupManagers(*generic);
            _events.push_back(event);
        } catch (const EventParseException& error) {
            Log::TraceErrorFormat(GameLogTag::Events, "Saved event {0} dropped: {1}", generic->Id, error.what());
        }
    }
    // At construction the stored start orders them; later the kind's own start, which a periodic event computes.
    const auto start = [repairMaxLevel](const std::shared_ptr<IEvent>& event) {
        return repairMaxLevel ? std::dynamic_pointer_cast<GenericEvent>(event)->StartDate : event->GetStartDate();
    };
    // The sort is stable, so events with the same start keep their order in the save.
    std::ranges::stable_sort(_events, {}, start);
}

void EventManager::Reload() {
    RestoreEvents(false);
    // The old list is emptied first, so that nothing called during the actualisation finds events
    // of the replaced save in it.
    _currentEvents = std::make_shared<const EventList>();
    ActualizeEvent(false);
}

// Actualisation

DateTime EventManager::TrustedNow() const {
    const bool isTrusted = _networkTimeManager->IsTimeLoaded() && _networkTimeManager->IsTrustedTime();
    // The minimum date stands for "no trusted time". No start lies before it, so `IsOffered` turns
    // every planned event down, while running events stay in the current list if the filters keep
    // them.
    return isTrusted ? _networkTimeManager->GetUTCDateTimeWithTimeZone() : DateTime::Min();
}

bool EventManager::IsOffered(const IEvent& event, DateTime now, int levelNumber) const {
    if (event.GetEventState() != EEventState::Planned) {
        return false;
    }
    // The window excludes both of its ends, while the level range includes them: with limits 20
    // and 40, a player on level 20 or 40 is in range and one on 41 is not.
    const bool inWindow = event.GetStartDate() < now && now < event.GetEndDate();
    const bool inRange = event.GetMinLevel() <= levelNumber && levelNumber <= event.GetMaxLevel();
    // The roll is made anew at every actualisation, so a return to the menu may offer what was not offered before.
    return inWindow && inRange && ChancedRandom::Chance(event.GetCoverage());
}

void EventManager::ActualizeEvent(bool onStart) {
    // A call from elsewhere does the work that the start routine may still be waiting to do, so
    // that routine is stopped.
    if (!onStart) {
        _startRoutine.Stop();
    }
    _downloadRoutine = {};
    const DateTime now = TrustedNow();
    // Remembered for `OnTimeReloaded`, which repeats the work once the time can be trusted.
    _isActualizedUntrusted = now == DateTime::Min();
    Log::TraceFormat(GameLogTag::Events, "ActualizeEvent, current network UTC date/time: {0}", now);
    // The filtered list replaces `_events` itself, so an event dropped here is missing from the
    // next save too.
    _events = FilterBlackListEvents(FilterExpiredEvents(_events, now));
    EventList running;
    // Running events are taken without the window, level and chance tests, so an activated event
    // does not vanish when the player outgrows its level range.
    std::ranges::copy_if(_events, std::back_inserter(running), [](const auto& event) { return IsRunning(*event); });
    const int levelNumber = Storage().GetCurrentLevel() + 1;
    EventList candidates;
    for (const std::shared_ptr<IEvent>& event : _events) {
        if (IsOffered(*event, now, levelNumber)) {
            candidates.push_back(event);
        }
    }
    // A new list is made and the published one is left unchanged, so a caller that holds the
    // earlier pointer, as the lifecycle pass does, can finish its loop over it.
    auto current = std::make_shared<const EventList>(UniteEvents(running, candidates));
    _currentEvents = current;
    Log::Trace(GameLogTag::Events, "Log current actual events at device");
    std::vector<std::string> texts;
    for (const auto& event : *current) {
        texts.push_back(event->ToString());
    }
    Log::Trace(GameLogTag::Events, "Actualize events: " + Join(texts, " ,"));
    if (!_events.empty()) {
        LogEvents("Log all events at device", _events);
    }
    // Fired last, when the new list is in place, because listeners fetch it in answer.
    _signalBus->Fire(EventUpdatedSignal{});
}

void EventManager::LogEvents(std::string_view title, const EventList& events) const {
    Log::Trace(GameLogTag::Events, title);
    for (const auto& event : events) {
        LogEvent(event.get());
    }
}

void EventManager::LogEvent(const IEvent* event) const {
    if (event) {
        Log::TraceFormat(GameLogTag::Events, "{0}", event->ToString());
    }
}

void EventManager::AddEndedId(const std::string& id) {
    // Ids are kept without duplicates, in the order in which they were added.
    if (!ArrayExtensions::Contains(_endedIds, id)) {
        _endedIds.push_back(id);
    }
}

// Queries

std::shared_ptr<const EventManager::EventList> EventManager::GetCurrentEvents() const {
    return _currentEvents;
}

const std::string& EventManager::GetCurrentConfigVersion() const {
    return _currentConfigVersion;
}

std::shared_ptr<IEvent> EventManager::GetCurrentActiveEventWithLevels() const {
    if (!_currentEvents) {
        return nullptr;
    }
    for (const std::shared_ptr<IEvent>& event : *_currentEvents) {
        // An ended run does not count here, unlike in `GetEventForType`; the first active one in
        // the list is taken.
        const bool hasLevels =
            event->GetEventType() == EEventType::StrikeFive || event->GetEventType() == EEventType::Halloween;
        if (hasLevels && event->GetEventState() == EEventState::Active) {
            return event;
        }
    }
    return nullptr;
}

EventManager::EventList EventManager::GetAllActualEvent() const {
    // These come straight from `_events`, without the window, level and chance tests of
    // `IsOffered`, so an event that is not offered now may be among them. Running events are left
    // out.
    EventList planned;
    std::ranges::copy_if(_events, std::back_inserter(planned),
                         [](const auto& event) { return event->GetEventState() == EEventState::Planned; });
    return planned;
}

std::shared_ptr<IEvent> EventManager::GetEventForType(EEventType type) const {
    // A copy is sorted, so the order that `EventToEndOfList` sets stays untouched. Among running
    // events of the type the earliest start wins: an ended run from Monday comes before an active
    // one from Thursday.
    EventList ordered = _events;
    std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) {
        if (a->GetEventType() != b->GetEventType()) {
            return a->GetEventType() < b->GetEventType();
        }
        return a->GetStartDate() < b->GetStartDate();
    });
    const auto found = std::ranges::find_if(
        ordered, [type](const auto& event) { return event->GetEventType() == type && IsRunning(*event); });
    return found == ordered.end() ? nullptr : *found;
}

std::shared_ptr<IEvent> EventManager::FindEvent(const std::string& id) const {
    const auto found = std::ranges::find_if(_events, [&id](const auto& event) { return event->GetId() == id; });
    return found == _events.end() ? nullptr : *found;
}

// `Kind` is an interface, so derived classes match as well. An event that has ended does not, so a
// level finished after the end adds nothing to it.
template <class Kind>
std::shared_ptr<IEvent> EventManager::FindActive() const {
    const auto found = std::ranges::find_if(_events, [](const auto& event) {
        return dynamic_cast<const Kind*>(event.get()) && event->GetEventState() == EEventState::Active;
    });
    return found == _events.end() ? nullptr : *found;
}

// Changes

void EventManager::ActivateEvent(const std::string& id) {
    const std::shared_ptr<IEvent> event = FindEvent(id);
    auto* generic = dynamic_cast<GenericEvent*>(event.get());
    // An unknown id gives a null event, the cast keeps it null, and the call does nothing.
    if (!generic) {
        return;
    }
    if (!IsRunnableKind(*generic)) {
        throw EventActivateException(Format("Event type no activate {0}", generic->GetEventType()));
    }
    generic->ActivateDate = _networkTimeManager->GetUTCDateTimeWithTimeZone();
    // The thresholds are gathered for the log and change nothing in the event.
    if (dynamic_cast<const IEventStrikeFive*>(generic)) {
        std::vector<int> thresholds;
        for (const EventConsolationChestSet& set : generic->ChestSetContainer.ConsolationItems) {
            thresholds.push_back(set.MaxItemCount);
        }
        Log::Trace(GameLogTag::Events, "progress " + Join(thresholds, " "));
    }
    // The state is set before the actualisation, which then takes the event as running and puts it
    // to no new chance roll. Saving comes last, so the save holds the filtered list.
    generic->SetEventState(EEventState::Active);
    Log::Trace(GameLogTag::Events, "Event id: " + id + " activate");
    ActualizeEvent(false);
    SaveAllEvents();
}

void EventManager::CloseEvent(const std::string& id) {
    // Closed events are skipped, so closing the same id again does nothing.
    const auto found = std::ranges::find_if(_events, [&id](const auto& event) {
        return event->GetId() == id && event->GetEventState() != EEventState::Closed;
    });
    if (found == _events.end()) {
        return;
    }
    const std::shared_ptr<IEvent> event = *found;
    if (!IsRunnableKind(*event)) {
        throw EventCloseException(Format("Event type no close {0}", event->GetEventType()));
    }
    event->SetEventState(EEventState::Closed);
    Log::Trace(GameLogTag::Events, "Event id: " + id + " closed");
    // This first signal goes out while the current list still holds the event, now closed. The
    // actualisation then leaves it out, being neither running nor planned, and signals again.
    _signalBus->Fire(EventUpdatedSignal{});
    ActualizeEvent(false);
    SaveAllEvents();
}

void EventManager::CollectItems(const std::string& id, int count) {
    const std::shared_ptr<IEvent> event = FindEvent(id);
    auto* collect = dynamic_cast<IEventCollectItemOnLevel*>(event.get());
    if (!collect) {
        return;
    }
    // The save comes before the signal because listeners act on the new count: when it completes
    // the target, the lifecycle handler ends the event in answer.
    collect->IncreaseItem(count);
    SaveAllEvents();
    _signalBus->Fire(EventUpdatedSignal{});
}

void EventManager::Strike5LevelDone() {
    const std::shared_ptr<IEvent> event = FindActive<IEventStrikeFive>();
    if (!event) {
        return;
    }
    // `FindActive` has already matched the event by the same cast, so the cast to a reference
    // cannot throw here.
    dynamic_cast<IEventStrikeFive&>(*event).LevelDone();
    SaveAllEvents();
    _signalBus->Fire(EventUpdatedSignal{});
}

void EventManager::HalloweenLevelDone() {
    const std::shared_ptr<IEvent> event = FindActive<IEventHalloween>();
    if (!event) {
        return;
    }
    dynamic_cast<IEventHalloween&>(*event).LevelDone();
    SaveAllEvents();
    _signalBus->Fire(EventUpdatedSignal{});
}

void EventManager::HalloweenEvidenceFound() {
    const std::shared_ptr<IEvent> event = FindActive<IEventHalloween>();
    if (!event) {
        return;
    }
    auto& seasonal = dynamic_cast<IEventHalloween&>(*event);
    const std::vector<bool>& found = seasonal.GetEvidenceProgress();
    // The pieces are marked in order: with the first of three found, the search stops at index 1.
    // With all three found it gives 3, which `SetEvidenceProgress` ignores.
    const auto next = std::ranges::find(found, false);
    seasonal.SetEvidenceProgress(static_cast<int>(next - found.begin()));
}

void EventManager::ResetEventProgress(const std::shared_ptr<IEvent>& event) {
    if (!event) {
        return;
    }
    auto* strike = dynamic_cast<IEventStrikeFive*>(event.get());
    if (!strike) {
        Log::TraceFormat(GameLogTag::Events, "Event reset progress for unknown event: {0}", event->GetEventType());
        return;
    }
    // The failure is noted before the progress is cleared, so `LevelFail` still meets the state in
    // which the player failed.
    strike->LevelFail();
    strike->ResetProgress();
    SaveAllEvents();
    _signalBus->Fire(EventUpdatedSignal{});
}

void EventManager::EventToEndOfList(const std::shared_ptr<IEvent>& event) {
    const auto found = std::ranges::find(_events, event);
    if (found == _events.end()) {
        return;
    }
    // The events behind it move up by one and keep their order: moving B in A, B, C, D gives A, C,
    // D, B. The order lasts until the next restore sorts the list by start.
    std::rotate(found, found + 1, _events.end());
    SaveEvents();
}

void EventManager::Reset() {
    // The mails go first, because their ids are read from the events that are cleared next.
    for (const std::shared_ptr<IEvent>& event : _events) {
        _mailManager->RemoveWithId(event->GetId());
    }
    _events.clear();
    ActualizeEvent(false);
    SaveAllEvents();
    // Without a running async manager the reset ends here, with the events cleared and saved and
    // no download begun.
    if (!_asyncManager->IsRunning()) {
        return;
    }
    for (const auto& [type, defaultFile] : _configFiles) {
        // The name comes from `GetConfigFile` and not from the map entry, so that the on-demand
        // choice for the seasonal event is respected.
        const std::string fileName = GetConfigFile(type);
        if (_availableConfigsManager->IsLoaded() && _availableConfigsManager->IsConfigAvailableOnServer(fileName)) {
            DownloadDirectly(type, fileName);
        } else {
            Log::Trace(GameLogTag::Events, "Events config not found in available configs list.");
        }
    }
}

// Saving

void EventManager::SaveEvents() {
    // This hands the lists to the storage but does not ask the save manager to save, as
    // `SaveAllEvents` does. It serves the pause, the disposal and a change of order.
    Log::Trace(GameLogTag::Events, "Save events");
    ISaveStorage& storage = Storage();
    storage.SetRunningEvent(_events);
    storage.SetEndedEventsIds(_endedIds);
    for (const auto& event : _events) {
        LogEvent(event.get());
    }
}

void EventManager::SaveAllEvents() {
    // The ended ids go with the events: without them a closed event would come back after a killed run.
    ISaveStorage& storage = Storage();
    storage.SetRunningEvent(_events);
    storage.SetEndedEventsIds(_endedIds);
    _saveManager->Save(true);
}

// Reactions

void EventManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The first arrival in the menu, out of the empty state, is left to `StartEvents`. Acting on
    // it here would stop that routine and its wait for the clock.
    if (signal.NewGameState == GameState::Menu && signal.OldGameState != GameState::Empty) {
        ActualizeEvent(false);
    }
}

void EventManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    Reload();
}

void EventManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // Going into the pause saves; coming back needs nothing.
    if (signal.Flag) {
        SaveEvents();
    }
}

void EventManager::OnTimeReloaded(const NetworkTimeReloadedSignal& /*signal*/) {
    // The clock of a first start is often trusted only after the files have come: offer their events then, not at
    // the next return to the menu.
    if (_isActualizedUntrusted && _networkTimeManager->IsTrustedTime()) {
        // The actualisation sets the flag anew, so once it has run with a trusted time, further
        // reloads do not repeat it.
        ActualizeEvent(false);
    }
}

// Cheats

void EventManager::RegisterCheats() {
    _cheatSystem->RegisterCheat({
        .Switchable = true,
        .Arguments = {10, 5, 2, 1},
        .Actions = {{[this](const CheatValue& value) { AddCheatItems(value.As<int>()); }}},
        .Id = std::string(AddItemCheat),
        .LocalKitId = "ui.windows.dev_menu.cheat.events.collect.add_item",
    });
    _cheatSystem->RegisterCheat({
        .Actions = {{[this](const CheatValue&) { Reset(); }}},
        .Id = std::string(ResetCheat),
        .LocalKitId = "ui.windows.dev_menu.cheat.events.reset_all",
    });
    // The text "On" turns the choice on, and "Off" turns it off again.
    _cheatSystem->RegisterCheat({
        .Switchable = true,
        .Arguments = {"Off", "On"},
        .Actions = {{[this](const CheatValue& value) { SetSeasonalEventOnDemand(value.Text() == "On"); }}},
        .Id = std::string(SeasonalCheat),
        .LocalKitId = "ui.windows.dev_menu.cheat.events.seasonal_now",
    });
}

std::string EventManager::GetConfigFile(EEventType type) const {
    // The stored choice is read for the seasonal kind alone; the other kinds use their entry in
    // the map.
    const bool isOnDemand = type == EEventType::Halloween && _saveManager->GetCommonStorage().Read(SeasonalOnDemandKey);
    return isOnDemand ? HalloweenOnDemandConfigFile : _configFiles.at(type);
}

void EventManager::SetSeasonalEventOnDemand(bool isOnDemand) {
    // The choice is written before the download starts, since `GetConfigFile` reads it from the
    // storage.
    _saveManager->GetCommonStorage().Write(SeasonalOnDemandKey, isOnDemand);
    DownloadConfig();
}

void EventManager::AddCheatItems(int count) {
    // The local pointer keeps the list alive during the loop, as the signal from `CollectItems`
    // may lead to an actualisation that replaces `_currentEvents`.
    const std::shared_ptr<const EventList> current = _currentEvents;
    if (current) {
        for (const std::shared_ptr<IEvent>& event : *current) {
            if (event->GetEventType() == EEventType::CollectItemOnLevel &&
                event->GetEventState() == EEventState::Active) {
                CollectItems(event->GetId(), count);
                // The first active collect event takes the whole count; the trace below is reached
                // when there is none.
                return;
            }
        }
    }
    Log::Trace(GameLogTag::Events, "Sorry... Button not active");
}

}  // namespace Game
