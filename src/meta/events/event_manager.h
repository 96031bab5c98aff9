#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/data/date_time.h"
#include "meta/events/i_event.h"

namespace Engine {
class Json;
}

namespace Game {

class AsyncManager;
class AvailableConfigsManager;
class CacheableDownloadHandler;
class CheatSystem;
class EconomicSystem;
class GenericEvent;
class IPackCollector;
class ISaveManager;
class MailManager;
class ISaveStorage;
class NetworkManager;
class NetworkTimeManager;
struct ApplicationPauseSignal;
struct EventConfig;
struct EventSkin;
struct GameStateChangedSignal;
struct NetworkTimeReloadedSignal;
struct SaveReloadSignal;

/// The player's timed events: restored from the save, kept current with the downloaded configurations, offered when
/// their window, level range and coverage say so, moved through their states and saved. Level code, the menu
/// windows, notifications and analytics read and change events only through it. Main thread only.
///
/// Every actualisation builds a new current list; holders of an older list or of a dropped event keep theirs.
class EventManager final : public Service, public IInitializable, public IDisposable {
public:
    using EventList = std::vector<std::shared_ptr<IEvent>>;

    static constexpr const char* CollectConfigFile = "events_collect.json";
    static constexpr const char* StrikeFiveConfigFile = "events_strike5.json";
    static constexpr const char* HalloweenConfigFile = "events_halloween.json";
    /// The seasonal event of today, which the server makes for the QA setting "seasonal event now".
    static constexpr const char* HalloweenOnDemandConfigFile = "events_halloween_qa.json";
    /// A saved event without a level range's top gets this one.
    static constexpr int RepairedMaxLevel = 2000;

    void Initialize() override;
    void Dispose() override;

    /// Rebuilds the current events and fires `EventUpdatedSignal`.
    void ActualizeEvent(bool onStart);
    /// Reads the events from the save again.
    void Reload();

    std::shared_ptr<const EventList> GetCurrentEvents() const;
    const std::string& GetCurrentConfigVersion() const;
    /// The first current strike-five or seasonal event that is active, or none.
    std::shared_ptr<IEvent> GetCurrentActiveEventWithLevels() const;
    /// Every planned event.
    EventList GetAllActualEvent() const;
    /// By kind, then start date: the first of that kind that is active or ended, or none.
    std::shared_ptr<IEvent> GetEventForType(EEventType type) const;
    /// Some current event is of that kind (`IEventStrikeFive`, `IEventCollectItemOnLevel`, `IEventHalloween`).
    template <class T>
    bool IsEventActive() const;
    /// Every known event, in order.
    const EventList& GetAllEvents() const { return _events; }
    /// The ids that are never offered again.
    const std::vector<std::string>& GetEndedIds() const { return _endedIds; }

    /// Throws `EventActivateException` for a kind that cannot be activated; an unknown id does nothing.
    void ActivateEvent(const std::string& id);
    /// Throws `EventCloseException` for a kind that cannot be closed; an unknown or closed id does nothing.
    void CloseEvent(const std::string& id);
    void CollectItems(const std::string& id, int count);
    void Strike5LevelDone();
    void HalloweenLevelDone();
    /// A won seasonal level gave up its piece of evidence: the next piece not yet found is found. Saved with the
    /// level's done, which follows it.
    void HalloweenEvidenceFound();
    /// A strike-five event loses its run: one more attempt, back to its first level.
    void ResetEventProgress(const std::shared_ptr<IEvent>& event);
    void EventToEndOfList(const std::shared_ptr<IEvent>& event);
    /// Drops every event and reads the configurations again; the ended ids and the black list stay.
    void Reset();

    /// Into the storage, without a write request.
    void SaveEvents();
    /// Into the storage, and written at once.
    void SaveAllEvents();
    void LogEvent(const IEvent* event) const;

    // The configuration files

    /// Stops a download that still runs and fetches every file again.
    void DownloadConfig();
    /// Parses a file of that kind, merges its events, actualises and saves. A broken file is logged and empties the
    /// download cache; the events stay as they were.
    void OnConfigurationLoaded(const std::string& text, EEventType type);
    /// The events of a file; also adds its force-closed ids to the black list.
    EventList FromJSON(const Engine::Json& config, EEventType type);
    static std::string ParseVersion(const Engine::Json& config);
    EventList ParseCollectItemOnLevel(const Engine::Json& config);
    EventList ParseStrikeFive(const Engine::Json& config);
    EventList ParseHalloweenEvent(const Engine::Json& config);
    /// Gives the event its services and the skin that it names; throws `EventParseException` for a skin that the
    /// installer lacks.
    void LoadSkinAndSetupManagers(GenericEvent& event) const;
    /// The local events, each with a newer definition of the same id, then the new ids in file order.
    static EventList MergeEvents(const EventList& local, const EventList& remote);
    /// The current events, then those new ones whose id is not among them.
    static EventList UniteEvents(const EventList& current, const EventList& newEvents);
    /// Drops the closed events and the planned ones past their end, and records their ids as ended; also drops any
    /// event whose id ended before.
    EventList FilterExpiredEvents(const EventList& events, Engine::DateTime now);
    /// Closes the active events of the black list, records their ids as ended, and drops every closed event.
    EventList FilterBlackListEvents(const EventList& events);
    /// Where a kind's file lies on the content network.
    static std::string GetConfigUrl(std::string_view fileName);
    const std::map<EEventType, std::string>& GetConfigFiles() const { return _configFiles; }
    /// The file that a kind is fetched from now: the seasonal one of today while the QA setting asks for it.
    std::string GetConfigFile(EEventType type) const;
    /// The QA setting: the seasonal event runs today, whatever the season; the files are fetched again.
    void SetSeasonalEventOnDemand(bool isOnDemand);

private:
    void Construct() override;
    void RestoreEvents(bool repairMaxLevel);
    EventList ReadSavedEvents(ISaveStorage& storage) const;
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnTimeReloaded(const NetworkTimeReloadedSignal& signal);
    void RegisterCheats();
    void AddCheatItems(int count);

    Engine::Routine StartEvents();
    Engine::Routine DownloadEventsOnInitialize();
    Engine::Routine PreloadHalloweenPacks();
    Engine::Routine WaitForPack(int level);
    void LoadConfigFromProject();
    template <class Kind>
    std::shared_ptr<Kind> MakeKindEvent(const Engine::Json& config, const Engine::Json& node, const Engine::Json& entry,
                                        const Engine::Json* rewards) const;
    /// The reward entries of the player's economy, else of the first group; none, with the error logged, without
    /// groups.
    const Engine::Json* FindRewards(const Engine::Json& config, std::string_view missingError) const;
    void DownloadDirectly(EEventType type, const std::string& fileName);

    /// The trusted local time, or the earliest one while the clock is not trusted.
    Engine::DateTime TrustedNow() const;
    bool IsOffered(const IEvent& event, Engine::DateTime now, int levelNumber) const;
    void AddEndedId(const std::string& id);
    std::shared_ptr<IEvent> FindEvent(const std::string& id) const;
    template <class Kind>
    std::shared_ptr<IEvent> FindActive() const;
    ISaveStorage& Storage() const;
    void LogEvents(std::string_view title, const EventList& events) const;

    EventList _events;
    std::shared_ptr<const EventList> _currentEvents;
    std::vector<std::string> _endedIds;
    std::map<EEventType, std::string> _configFiles;
    std::string _currentConfigVersion;
    std::vector<std::shared_ptr<const EventSkin>> _skins;
    Engine::RoutineHandle _startRoutine;
    Engine::RoutineHandle _downloadRoutine;
    bool _isPreloadRunning = false;
    /// The last actualisation had no trusted time, so it could offer nothing.
    bool _isActualizedUntrusted = true;

    Inject<ISaveManager> _saveManager;
    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<CacheableDownloadHandler> _cacheableDownloadHandler;
    Inject<AvailableConfigsManager> _availableConfigsManager;
    Inject<NetworkManager> _networkManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<CheatSystem> _cheatSystem;
    Inject<IPackCollector> _packCollector;
    Inject<std::vector<EventSkin>> _eventSkins{"EventSkins"};
    /// Kept for the designers; no event is made from them.
    Inject<std::vector<EventConfig>> _eventStockConfigs{"EventStockConfigs"};
    /// In editor runs, read the project's own files instead of downloading them.
    Inject<bool> _useProjectConfig{"UseProjectConfig"};
    /// The letters that an event left in the inbox go with it.
    Inject<MailManager> _mailManager;
};

template <class T>
bool EventManager::IsEventActive() const {
    auto events = GetCurrentEvents();
    if (!events) {
        return false;
    }
    for (const auto& event : *events) {
        if (std::dynamic_pointer_cast<T>(event)) {
            return true;
        }
    }
    return false;
}

}  // namespace Game
