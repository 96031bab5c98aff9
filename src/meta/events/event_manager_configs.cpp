// The configuration files of the timed events: where they lie, how they are fetched, read and merged into the
// player's events, and the filters that every actualisation applies.

#include <algorithm>
#include <cmath>

#include "config/remote/available_configs_manager.h"
#include "config/remote/remote_chest_settings.h"
#include "content/downloads/cacheable_download_handler.h"
#include "content/network/content_address.h"
#include "content/network/network_manager.h"
#include "content/network/network_time_manager.h"
#include "content/packs/pack_interfaces.h"
#include "core/collections/array_extensions.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/web/async_web_request.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_exceptions.h"
#include "meta/events/event_halloween.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_skin.h"
#include "meta/events/event_strike_five.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/economic_system.h"
#include "shop/economy.h"

namespace Game {

namespace {

constexpr int DefaultCoverage = 100;
constexpr double DirectDownloadRetrySeconds = 10;
/// How long the seasonal preload waits for one pack before it goes on without it.
constexpr double PackWaitSeconds = 120;
constexpr double PackPollSeconds = 0.5;
// Starts with a slash because LoadConfigFromProject appends it straight to the data directory,
// with nothing between the two.
constexpr std::string_view ProjectConfigFolder = "/Game/DefaultData/Configs/events";

// Logging is all that happens here. The caller goes on with its fallback, so one bad value does
// not reject a file, whereas an EventParseException does.
void LogUnreadable(std::string_view key, const Json& value) {
    Log::TraceErrorFormat(GameLogTag::Events, "Events config: \"{0}\" cannot be read from {1}", key, value.ToString());
}

/// A number, or a text that holds one; the fallback, logged, for anything else that is present.
int ReadInt(const Json& node, std::string_view key, int fallback) {
    const Json& value = node[key];
    if (value.IsNull()) {
        return fallback;
    }
    // Stays empty for a value of the wrong type, such as true or an object, and for a text that
    // ParseInt refuses. Both are then logged and give the fallback. With fallback 0, 12 and "12"
    // both give 12, while "abc" gives 0 and a log entry.
    std::optional<int> number;
    if (value.IsNumber()) {
        number = value.AsInt(fallback);
    } else if (value.IsString()) {
        number = ParseInt(value.AsString());
    }
    if (!number) {
        LogUnreadable(key, value);
    }
    return number.value_or(fallback);
}

double ReadReal(const Json& node, std::string_view key, double fallback) {
    const Json& value = node[key];
    if (value.IsNull()) {
        return fallback;
    }
    std::optional<double> number = value.IsNumber() ? std::optional(value.AsDouble()) : std::nullopt;
    if (value.IsString()) {
        number = ParseDouble(value.AsString());
    }
    // A text can parse to a number that is not finite. That is refused too, because a duration is
    // built from this result.
    if (!number || !std::isfinite(*number)) {
        LogUnreadable(key, value);
        return fallback;
    }
    return *number;
}

bool ReadBool(const Json& node, std::string_view key) {
    const Json& value = node[key];
    if (value.IsBool()) {
        return value.AsBool();
    }
    // Only the texts that ParseBool accepts count besides real booleans. A missing key is false
    // without a log entry; a number is false with one.
    const std::optional<bool> flag = value.IsString() ? ParseBool(value.AsString()) : std::nullopt;
    if (!flag && !value.IsNull()) {
        LogUnreadable(key, value);
    }
    return flag.value_or(false);
}

/// A name or a number, in any letter case.
template <class E>
E ReadEnum(const Json& node, std::string_view key, E fallback) {
    const Json& value = node[key];
    // An empty text counts as absent, so it gives the fallback without an error in the log.
    if (value.IsNull() || (value.IsString() && value.AsString().empty())) {
        return fallback;
    }
    // ToText brings names and numbers into one form, so a single ParseEnum call handles both. The
    // true makes the match ignore letter case.
    const std::optional<E> parsed = ParseEnum<E>(value.ToText(), true);
    if (!parsed) {
        LogUnreadable(key, value);
    }
    return parsed.value_or(fallback);
}

// Numbers and other values become their text, so an id written as 42 and one written as "42"
// compare equal. A missing key gives an empty text, which callers cannot tell from an empty value.
std::string ReadText(const Json& node, std::string_view key) {
    const Json& value = node[key];
    return value.IsString() ? value.AsString() : (value.IsNull() ? std::string() : value.ToText());
}

/// The trusted clock's convention: the device's local clock reading, marked as UTC.
DateTime DeviceLocalNow() {
    // The zone is relabelled and the hour is not converted: 15:00 on a device three hours ahead of
    // UTC becomes 15:00 UTC, not 12:00. Event times must be compared with a clock of the same
    // convention, or they shift by the device's offset.
    return Time::LocalNow().AssumingZone(0);
}

// Tries the pattern with a time first, then the plain date. With neither, the event starts at the
// moment of reading, so reading the same file later gives a later start. Only a text that is
// present but unreadable is logged.
DateTime ReadStartDate(const Json& node) {
    const std::string text = Trim(ReadText(node, "start_date"));
    for (const std::string_view pattern : {"dd-MM-yyyy HH:mm", "dd-MM-yyyy"}) {
        if (const std::optional<DateTime> date = DateTime::TryParseExact(text, pattern)) {
            return *date;
        }
    }
    if (!text.empty()) {
        LogUnreadable("start_date", node["start_date"]);
    }
    return DeviceLocalNow();
}

// The first match in list order wins. The result points into the list, so it is valid only as long
// as the parsed document lives; nullptr means that no entry has the name.
const Json* FindNamed(const Json& list, std::string_view nameKey, const std::string& name) {
    for (const Json& entry : list.Items()) {
        if (ReadText(entry, nameKey) == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<PushData> ReadPushData(const Json& common) {
    std::vector<PushData> pushes;
    for (const Json& entry : common["push_data"].Items()) {
        // An entry without a readable type is kept and counts as OnStart.
        pushes.push_back({.Type = ReadEnum(entry, "type", EEventPushDataType::OnStart),
                          .TitleId = ReadText(entry, "title_id"),
                          .TextId = ReadText(entry, "text_id")});
    }
    return pushes;
}

// Declared without a body on purpose of use: each kind needs its own specialisation below, and
// MakeKindEvent for a kind without one does not link.
template <class Kind>
EEventType KindOf();
template <>
EEventType KindOf<EventCollectItemOnLevel>() {
    return EEventType::CollectItemOnLevel;
}
template <>
EEventType KindOf<EventStrikeFive>() {
    return EEventType::StrikeFive;
}
template <>
EEventType KindOf<EventHalloween>() {
    return EEventType::Halloween;
}

/// A pack's level numbers in play order; one that cannot be read is 0.
std::vector<int> ReadLevels(const Json& pack) {
    // An unreadable number keeps its place as 0, so the later levels do not move up: "12", "x", 14
    // gives 12, 0, 14. The size of the list therefore equals the number of entries in the pack.
    std::vector<int> levels;
    for (const Json& level : pack["levels"].Items()) {
        levels.push_back(level.IsString() ? ParseInt(level.AsString()).value_or(0) : level.AsInt(0));
    }
    return levels;
}

// Both ends are compared strictly, so events that only touch are allowed: 10:00 to 12:00 and 12:00
// to 14:00 do not overlap, while 10:00 to 12:00 and 11:00 to 13:00 do.
bool Overlaps(const IEvent& first, const IEvent& second) {
    return first.GetStartDate() < second.GetEndDate() && second.GetStartDate() < first.GetEndDate();
}

/// Appends the event unless it overlaps one that the file already gave.
void CheckEventTimeSpan(EventManager::EventList& events, const std::shared_ptr<IEvent>& event) {
    // Compares only with events accepted from the same file, so file order decides: of two that
    // overlap, the earlier entry stays and the later one is logged and left out. Events of other
    // kinds are not looked at.
    if (std::ranges::any_of(events, [&](const auto& accepted) { return Overlaps(*accepted, *event); })) {
        Log::TraceError(GameLogTag::Events,
                        "Config for Strike5 is not valid! Events overlap, event " + event->GetId() + " skip!!!");
        return;
    }
    events.push_back(event);
}

// The level range and the notifications come from the file's common part, so all events of one
// file share them. A missing bound is read as 0.
void CommonGenericParse(const Json& common, GenericEvent& event) {
    const Json& levels = common["player_level"];
    event.MinLevel = ReadInt(levels, "min", 0);
    event.MaxLevel = ReadInt(levels, "max", 0);
    event.PushData = ReadPushData(common);
}

void ParseGenericEvent(const Json& node, GenericEvent& event, const Json* rewards) {
    // Read first, because the errors raised further down name the event by this id.
    event.Id = ReadText(node, "id");
    const Json& coverage = node["coverage"];
    // An absent or empty coverage takes the default directly and does not pass through ReadInt,
    // which keeps an empty text out of the error log.
    const bool noCoverage = coverage.IsNull() || (coverage.IsString() && coverage.AsString().empty());
    event.Coverage = noCoverage ? DefaultCoverage : ReadInt(node, "coverage", DefaultCoverage);
    event.StartDate = ReadStartDate(node);
    // Fractions of an hour are allowed: 1.5 gives 90 minutes. A missing or unreadable duration
    // gives a length of zero.
    event.TimeDuration = TimeSpan::FromHours(ReadReal(node, "duration_h", 0));
    event.IsCustomRewardInEvent = ReadBool(node, "is_custom_reward");
    event.ChestSetContainer = {};
    if (event.IsCustomRewardInEvent) {
        // The event's own rewards are resolved against the reward entries that FindRewards chose.
        // Without them the custom reward cannot be built, and the throw rejects the whole file,
        // not just this event.
        if (!rewards) {
            throw EventParseException("Reward for " + event.Id + " not found");
        }
        event.ChestSetContainer = RemoteChestSettings::EventChestSetFromJson(node["event_rewards"], *rewards, event.Id);
    }
    event.EventOpenType = ReadEnum(node, "open_type", EEventOpenType::Message);
}

/// The target or pack that the event names; a missing one rejects the file.
const Json& RequireEntry(const Json& entries, const Json& node, std::string_view key) {
    const std::string name = ReadText(node, key);
    if (const Json* entry = FindNamed(entries, "name", name)) {
        return *entry;
    }
    throw EventParseException(std::string(key) + " " + name + " not found");
}

}  // namespace

/// An event of the kind with what every file gives it: the common part, its own element and the skin of its entry.
template <class Kind>
std::shared_ptr<Kind> EventManager::MakeKindEvent(const Json& config, const Json& node, const Json& entry,
                                                  const Json* rewards) const {
    // The type set here must agree with the C++ class, since some code selects events by EventType
    // and other code by a dynamic cast.
    auto event = std::make_shared<Kind>();
    event->EventType = KindOf<Kind>();
    CommonGenericParse(config["common"], *event);
    ParseGenericEvent(node, *event, rewards);
    // The skin name belongs to the target or pack entry, not to the event's own element. It has to
    // be set before LoadSkinAndSetupManagers, which looks the skin up by this name.
    event->SkinName = ReadText(entry, "skin");
    LoadSkinAndSetupManagers(*event);
    return event;
}

// Where the files lie and how they arrive

std::string EventManager::GetConfigUrl(std::string_view fileName) {
    return ContentAddress::GetUrl(Configs::Get().Urls, fileName);
}

void EventManager::DownloadConfig() {
    _downloadRoutine.Stop();
    _downloadRoutine = _asyncManager->StartRoutine(DownloadEventsOnInitialize().EndsWith(this));
}

Routine EventManager::DownloadEventsOnInitialize() {
    // Shared with the download callbacks, which can run after this routine has moved on or been
    // stopped. A plain local captured by reference would be gone by then.
    auto loaded = std::make_shared<bool>(false);
    if (Configs::Get().IsEditor && *_useProjectConfig) {
        Log::Trace(GameLogTag::Events, "Editor mode configs.");
        LoadConfigFromProject();
        *loaded = true;
    } else {
        // The availability question below is answered from this list, so it has to be loaded
        // first.
        co_await Until{[this] { return _availableConfigsManager->IsLoaded(); }};
        for (const auto& [type, defaultFile] : _configFiles) {
            // The map's own file name is only the default; GetConfigFile may put the on-demand
            // seasonal file in its place.
            const std::string fileName = GetConfigFile(type);
            if (!_availableConfigsManager->IsConfigAvailableOnServer(fileName)) {
                Log::Trace(GameLogTag::Events, "Events config not found in available configs list.");
                *loaded = true;
                // A file that the server does not list counts as finished. Without that, the wait
                // below would not end when none of the files is available.
                continue;
            }
            const std::string url = GetConfigUrl(fileName);
            // The loop only starts the requests and does not wait for each one, so the files may
            // arrive in either order. Both callbacks set the flag, since a failed download must
            // end the wait as well.
            _cacheableDownloadHandler->GetData(url)
                .Then(this,
                      [this, type, loaded](const std::string& text) {
                          OnConfigurationLoaded(text, type);
                          *loaded = true;
                      })
                .Catch(this, [this, url, loaded] {
                    Log::Trace(GameLogTag::Events, "Event config not loaded. URL: " + url);
                    // The known events still have to be brought up to date when no new file
                    // arrives.
                    ActualizeEvent(false);
                    *loaded = true;
                });
        }
        // The first file to finish ends the wait; the other is still merged when it arrives.
        co_await Until{[loaded] { return *loaded; }};
    }
    co_await PreloadHalloweenPacks();
}

// Reads each file in place, so everything found has been merged by the time this returns and the
// caller needs no wait. It takes the default file names from the map and does not ask
// GetConfigFile. A file that is not there is logged and passed over.
void EventManager::LoadConfigFromProject() {
    const std::string folder = Engine::Runtime::Options().DataDirectory.string() + std::string(ProjectConfigFolder);
    Log::Trace(GameLogTag::Events, "Editor mode! Try load from path: " + folder);
    for (const auto& [type, fileName] : _configFiles) {
        const std::string path = folder + "/" + fileName;
        if (const std::optional<std::string> text = Engine::TryReadFile(path)) {
            Log::Trace(GameLogTag::Events, "Editor mode! Config found on path: " + path);
            OnConfigurationLoaded(*text, type);
        } else {
            Log::Trace(GameLogTag::Events, "Editor mode! Config not found on path: " + path);
        }
    }
}

// Asks the server without reading the download cache first, then puts the answer into that cache
// under the same URL and with its ETag, where the normal path through GetData looks.
void EventManager::DownloadDirectly(EEventType type, const std::string& fileName) {
    const std::string url = GetConfigUrl(fileName);
    AsyncWebRequest::DownloadWithFullResponse(*_asyncManager, url, DirectDownloadRetrySeconds)
        .Then(this,
              [this, type, url](const WebResponse& response) {
                  OnConfigurationLoaded(response.Data, type);
                  // The events are already merged and saved at this point, so a failure to store
                  // the text costs only the cached copy and is logged as a warning.
                  try {
                      _cacheableDownloadHandler->SetData(url, response.ETag, response.Data);
                  } catch (const std::exception& error) {
                      Log::TraceWarningFormat(GameLogTag::Events, "Event config not cached: {0}", error.what());
                  }
              })
        .Catch(this, [this] {
            Log::Trace(GameLogTag::Events, "Event config not found on remote.");
            ActualizeEvent(false);
            // OnConfigurationLoaded, which saves on the other path, does not run here, so the
            // result of the actualisation is saved explicitly.
            SaveAllEvents();
        });
}

// Reading a file

void EventManager::OnConfigurationLoaded(const std::string& text, EEventType type) {
    try {
        const Json config = Json::Parse(text);
        // Parsed into a local list first. If anything in the file throws, control goes to the
        // catch before the version or the event list has been touched.
        EventList fileEvents = FromJSON(config, type);
        // One version is held for all kinds, so it is that of the file read last.
        _currentConfigVersion = ParseVersion(config);
        _events = MergeEvents(_events, fileEvents);
        // Follows the merge so that the new definitions take part in it, and precedes the save so
        // that the states it sets are written.
        ActualizeEvent(false);
        SaveAllEvents();
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::Events, "Event config broken, clear local data. Exception: {0}",
                              error.what());
        // Drops the stored copy as well, so that a later request is not answered with the same
        // broken text.
        _cacheableDownloadHandler->ClearCache();
    }
}

std::string EventManager::ParseVersion(const Json& config) {
    return ReadText(config, "version");
}

EventManager::EventList EventManager::FromJSON(const Json& config, EEventType type) {
    // The list only grows here: with a stored, a file that force-closes a and b leaves a, b.
    // Taking an id out of the file does not take it off the stored list. Entries that are not text
    // are ignored.
    std::vector<std::string> blackList = Storage().GetBlackListEvents();
    for (const Json& id : config["force_closed"].Items()) {
        if (id.IsString() && !ArrayExtensions::Contains(blackList, id.AsString())) {
            blackList.push_back(id.AsString());
        }
    }
    // Stored before the events are parsed, so the closed ids count even when the rest of the file
    // is rejected.
    Storage().SetBlackListEvents(blackList);
    switch (type) {
        case EEventType::CollectItemOnLevel:
            return ParseCollectItemOnLevel(config);
        case EEventType::StrikeFive:
            return ParseStrikeFive(config);
        case EEventType::Halloween:
            return ParseHalloweenEvent(config);
    }
    // Reached only by a type without a case above. A new kind needs a case here, a parse function
    // and a KindOf specialisation. OnConfigurationLoaded catches and logs the exception.
    throw EventParseException(Format("Parse {0} not implemented", type));
}

EventManager::EventList EventManager::ParseCollectItemOnLevel(const Json& config) {
    const Json* rewards = FindRewards(config, "Events error, ParseCollectItemOnLevel rewards default == null");
    EventList events;
    for (const Json& node : config["events"].Items()) {
        // Several events may name the same target. The entry supplies the skin, the item type, the
        // count and the probability rules; the event's own element supplies the dates and rewards.
        const Json* target = &RequireEntry(config["targets"], node, "target");
        const auto event = MakeKindEvent<EventCollectItemOnLevel>(config, node, *target, rewards);
        event->ItemType = ReadEnum(*target, "item_type", EItemType::Key);
        event->TargetCount = ReadInt(*target, "count", 0);
        for (const Json& rule : (*target)["probablitity"].Items()) {
            const ConditionProbabilityPair pair{.Condition = ReadText(rule, "condition"),
                                                .Probability = static_cast<float>(ReadReal(rule, "probability", 0))};
            event->ProbabilityEvents.push_back(pair.Parse());
        }
        CheckEventTimeSpan(events, event);
    }
    return events;
}

EventManager::EventList EventManager::ParseStrikeFive(const Json& config) {
    const Json* rewards = FindRewards(config, "Events error, ParseStrikeFive rewards default == null");
    EventList events;
    for (const Json& node : config["events"].Items()) {
        const Json* pack = &RequireEntry(config["packs"], node, "pack");
        const auto event = MakeKindEvent<EventStrikeFive>(config, node, *pack, rewards);
        // The run length is common to all events of the file, while the levels come from the pack
        // that each event names.
        event->LevelCount = ReadInt(config["common"], "levels_count", 0);
        event->CurrentLevel = 0;
        event->LevelList = ReadLevels(*pack);
        Log::Trace(GameLogTag::Events, "[ParseStrikeFive] " + Join(event->LevelList, " "));
        // A run longer than its pack would ask for levels that are not there.
        if (static_cast<int>(event->LevelList.size()) < event->LevelCount) {
            Log::TraceErrorFormat(GameLogTag::Events, "Strike5 event {0} skipped: its pack {1} has {2} of {3} levels",
                                  event->Id, ReadText(node, "pack"), event->LevelList.size(), event->LevelCount);
            // Leaves before the overlap check, so a skipped event does not take up its time window
            // and a later one in the file may still use it. With a run of 5 and a pack of 4
            // levels, only this event is lost; the rest of the file is still read.
            continue;
        }
        CheckEventTimeSpan(events, event);
    }
    return events;
}

EventManager::EventList EventManager::ParseHalloweenEvent(const Json& config) {
    const Json* rewards = FindRewards(config, "Events error, ParseHalloweenEvent rewards default == null");
    EventList events;
    for (const Json& node : config["events"].Items()) {
        const Json* pack = &RequireEntry(config["packs"], node, "pack");
        const auto event = MakeKindEvent<EventHalloween>(config, node, *pack, rewards);
        event->TargetCharacter = ReadEnum(*pack, "target_character", EEventHalloweenCharacter::Gardener);
        // The extra reward for the right culprit, in the shape of the event's own.
        if (node["extra_rewards"].IsObject() && rewards) {
            event->ExtraChestSetContainer =
                RemoteChestSettings::EventChestSetFromJson(node["extra_rewards"], *rewards, event->Id);
        }
        event->LevelList = ReadLevels(*pack);
        for (const Json& bundle : (*pack)["bundles"].Items()) {
            // ToText lets the file give bundle ids as numbers or as texts.
            event->BundleIDs.push_back(bundle.ToText());
        }
        if (event->LevelList.empty()) {
            Log::TraceErrorFormat(GameLogTag::Events, "Halloween event {0} skipped: its pack has no levels", event->Id);
            // As with strike-five, the event is dropped before the overlap check and the rest of
            // the file goes on.
            continue;
        }
        CheckEventTimeSpan(events, event);
    }
    return events;
}

// The result points into the document and must not be kept after parsing. A null result is fatal
// only for events with a custom reward; the others are parsed without it.
const Json* EventManager::FindRewards(const Json& config, std::string_view missingError) const {
    const Json& groups = config["reward_groups"];
    if (groups.Items().empty()) {
        Log::TraceError(GameLogTag::Events, missingError);
        return nullptr;
    }
    const std::string& economy = _economicSystem->CurrentEconomy().Name;
    const Json* group = FindNamed(groups, "group", economy);
    // With groups A and B, a player in economy B gets B's entries, and a player in economy C gets
    // those of A, the first group. The early return above guarantees that there is a first one.
    return &(group ? *group : groups.Items().front())["rewards"];
}

void EventManager::LoadSkinAndSetupManagers(GenericEvent& event) const {
    event.Construct(&*_networkTimeManager, &*_saveManager);
    // Looks among the skins already held in _skins, so these must be filled before any
    // configuration is parsed. The event shares the skin object with other events of the same
    // skin.
    const auto skin =
        std::ranges::find_if(_skins, [&event](const auto& candidate) { return candidate->NameSkin == event.SkinName; });
    if (skin == _skins.end()) {
        // Rejects the whole file, because the exception passes through the parse function up to
        // OnConfigurationLoaded.
        throw EventParseException("Skin " + event.SkinName + " no found");
    }
    event.SetSkin(*skin);
}

// Merging and filtering

EventManager::EventList EventManager::MergeEvents(const EventList& local, const EventList& remote) {
    // Working copy from which every matched definition is removed, so that what is left over is
    // exactly the set of new events.
    EventList remaining = remote;
    for (const std::shared_ptr<IEvent>& event : local) {
        const auto newer = std::ranges::find_if(
            remaining, [&event](const auto& candidate) { return candidate->GetId() == event->GetId(); });
        if (newer != remaining.end()) {
            // The existing object is updated in place and not replaced, so other holders of the
            // same pointer see the new data. With local A, B and remote B, C the result is A, B,
            // C, where B is still the local object.
            event->UpdateEventData(**newer);
            remaining.erase(newer);
        }
    }
    EventList merged = local;
    merged.insert(merged.end(), remaining.begin(), remaining.end());
    return merged;
}

EventManager::EventList EventManager::UniteEvents(const EventList& current, const EventList& newEvents) {
    EventList united = current;
    for (const std::shared_ptr<IEvent>& event : newEvents) {
        // Checks against the growing result and not just the current events, so an id that occurs
        // twice among the new ones is added once. On a clash the object already present wins and
        // is not updated.
        const bool isThere =
            std::ranges::any_of(united, [&event](const auto& present) { return present->GetId() == event->GetId(); });
        if (!isThere) {
            united.push_back(event);
        }
    }
    return united;
}

EventManager::EventList EventManager::FilterExpiredEvents(const EventList& events, DateTime now) {
    for (const std::shared_ptr<IEvent>& event : events) {
        const bool isClosed = event->GetEventState() == EEventState::Closed;
        // Only planned events can be missed; an active one past its end stays until its state
        // changes. The comparison is strict: with an end at 18:00, the event is still kept at
        // exactly 18:00.
        const bool isMissed = event->GetEventState() == EEventState::Planned && now > event->GetEndDate();
        if (isClosed || isMissed) {
            AddEndedId(event->GetId());
        }
    }
    EventList kept;
    // Runs after the loop has recorded the ids, so one test removes both the events that ended
    // just now and those that a file brings back under an id that ended earlier.
    std::ranges::copy_if(events, std::back_inserter(kept),
                         [this](const auto& event) { return !ArrayExtensions::Contains(_endedIds, event->GetId()); });
    return kept;
}

EventManager::EventList EventManager::FilterBlackListEvents(const EventList& events) {
    const std::vector<std::string> blackList = Storage().GetBlackListEvents();
    // With an empty black list the events are returned as they came, without looking at their
    // states.
    if (events.empty() || blackList.empty()) {
        return events;
    }
    EventList kept;
    for (const std::shared_ptr<IEvent>& event : events) {
        // Only active events are closed here. A planned one on the black list passes through and
        // is caught by a later call, once it is active.
        if (event->GetEventState() == EEventState::Active && ArrayExtensions::Contains(blackList, event->GetId())) {
            event->SetEventState(EEventState::Closed);
        }
        // Reads the state again, so an event closed by the lines above is dropped in the same
        // pass.
        if (event->GetEventState() == EEventState::Closed) {
            // Recorded, or the next file would bring it back as a new event.
            AddEndedId(event->GetId());
            continue;
        }
        kept.push_back(event);
    }
    return kept;
}

// The seasonal event's packs

Routine EventManager::PreloadHalloweenPacks() {
    co_await Until{[this] { return _networkManager->IsNetworkAvailability(); }};
    if (_isPreloadRunning) {
        co_return;
    }
    _isPreloadRunning = true;
    Log::Trace(GameLogTag::Events, "Preload data for Halloween start");
    // A copy, because the waits below give other code the chance to replace _events. It also keeps
    // each event alive while the raw pointer from the cast is in use.
    const EventList events = _events;
    for (const std::shared_ptr<IEvent>& event : events) {
        const auto* halloween = dynamic_cast<const IEventHalloween*>(event.get());
        // A progress of exactly 1 means that the event is complete, so no further level will be
        // asked for.
        if (!halloween || event->GetEventState() == EEventState::Closed || event->GetProgress() == 1) {
            continue;
        }
        const std::optional<int> level = halloween->GetCurrentLevel();
        // Only the pack of the current level is fetched, and only if it is not loaded yet. An
        // event without a current level is passed over.
        if (level && !_packCollector->IsLoadedLevelPackForLevel(*level, EPackType::Halloween)) {
            Log::TraceFormat(GameLogTag::Events, "Preload data for level {0} Halloween", *level);
            _packCollector->TryLoadLevelPack(*level, EPackType::Halloween);
            // TryLoadLevelPack does not report completion to this code, so the pack is polled for.
            // Waiting here makes the packs load one after another.
            co_await WaitForPack(*level);
        }
    }
    Log::Trace(GameLogTag::Events, "Preload data for Halloween ended");
    _isPreloadRunning = false;
}

// Polls every half second and gives up after 120 seconds, which makes 240 checks. The first check
// comes before the first pause, so a pack that is already there costs no wait.
Routine EventManager::WaitForPack(int level) {
    // A pack that never comes must not hold the preload for ever: a later one may ask again.
    for (double waited = 0; waited < PackWaitSeconds; waited += PackPollSeconds) {
        if (_packCollector->IsLoadedLevelPackForLevel(level, EPackType::Halloween)) {
            co_return;
        }
        co_await Seconds(PackPollSeconds);
    }
    // Ends normally after the warning, so the caller goes on with the next event.
    Log::TraceWarningFormat(GameLogTag::Events, "Halloween pack for level {0} did not load", level);
}

}  // namespace Game
