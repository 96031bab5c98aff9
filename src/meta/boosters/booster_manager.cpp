/*
 * Keeps the player's boosters: loads them from the save, counts their unlimited time down, changes
 * their counts and applies them at level start. LoadLastState picks the active kinds, merges saved
 * records with the designer's settings into a table, and takes off the time that passed since the
 * last save. The other methods work on that table, which is absent until a load succeeds, so they
 * check for it first. Changes go to the save storage before the signals are fired. A reload
 * replaces the booster objects, so raw pointers to them must not be kept.
 */
#include "meta/boosters/booster_manager.h"

#include <algorithm>

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_helper.h"
#include "analytics/analytics_user_properties.h"
#include "config/experiments/ab_test_signals.h"
#include "content/network/network_time_manager.h"
#include "core/collections/array_extensions.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "core/text/string_extensions.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/runtime/random.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_state_signals.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_factory.h"
#include "meta/boosters/booster_promo_handler.h"
#include "meta/boosters/booster_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "ui/level/loading/loading_pack_signal.h"

namespace Game {

namespace {

constexpr std::string_view IncreaseTimeCheat = "booster_increase_time";
constexpr std::string_view IncreaseCountCheat = "booster_increase_count";
constexpr std::string_view ResetCountCheat = "booster_reset_count";
// A quarter of an hour, so one use of the cheat adds 0.25 * 3600 = 900 seconds.
constexpr float CheatInfinityHours = 0.25f;
constexpr int CheatBoosterCount = 3;
constexpr float SecondsPerHour = 3600;

// Returns null when no record has the kind. The pointer is borrowed from the vector's shared
// pointers, and with duplicates the first record wins.
template <class T>
const T* FirstOfKind(const std::vector<std::shared_ptr<T>>& records, BoosterType type) {
    const auto found = std::ranges::find_if(records, [type](const auto& record) { return record->Type == type; });
    return found == records.end() ? nullptr : found->get();
}

// The analytics name of the kind, in underscore case, stands between the prefix and the suffix.
// Both analytics methods build their keys here, so they write to the same properties.
std::string PropertyKey(BoosterType type, std::string_view suffix) {
    return "boost_" + StringExtensions::ToUnderscoreCase(EnumName(AnalyticsHelper::ConvertType(type))) +
           std::string(suffix);
}

}  // namespace

// The rules and kind lists must be in place before Initialize, because the load reads them.
void BoosterManager::Construct() {
    // Left is the retired kind, right the one that receives its count.
    _convertDepricatedRules = {{BoosterType::StartPack, BoosterType::ProductionVan}};
    _defaultBoosters = {BoosterType::Acceleration, BoosterType::ProductionVan, BoosterType::SuperWorker};
    // Has to agree with ConvertToABTestItem: the kinds it swaps in for the rework must be in this
    // list, and their counterparts in the default one, or a converted kind would have no booster
    // in the table.
    _abTestBoosters = {BoosterType::QuickResources, BoosterType::ProductionVan, BoosterType::FireworksStrikeBooster};
    _signalBus->Subscribe(this, &BoosterManager::OnApplicationPause);
    _signalBus->Subscribe(this, &BoosterManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &BoosterManager::OnLevelGroupChanged);
    _signalBus->Subscribe(this, &BoosterManager::OnLevelSettingsUpdated);
    _signalBus->Subscribe(this, &BoosterManager::OnSaveReload);
    _signalBus->Subscribe(this, &BoosterManager::OnABTestSettingsChanged);
    _signalBus->Subscribe(this, &BoosterManager::OnAd);
    _signalBus->Subscribe(this, &BoosterManager::OnLoadingPack);
}

// The load comes first, since the cheats offer the active kinds that it chooses.
void BoosterManager::Initialize() {
    LoadLastState();
    RegisterCheats();
}

// Saving has to come before the loaded flag is cleared, because SaveCurrentState does nothing
// without it. Once cleared, the flag also stops later saves until another load.
void BoosterManager::Dispose() {
    SaveCurrentState();
    UnregisterCheats();
    _signalBus->Unsubscribe(this, &BoosterManager::OnApplicationPause);
    _signalBus->Unsubscribe(this, &BoosterManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &BoosterManager::OnLevelGroupChanged);
    _signalBus->Unsubscribe(this, &BoosterManager::OnLevelSettingsUpdated);
    _signalBus->Unsubscribe(this, &BoosterManager::OnSaveReload);
    _signalBus->Unsubscribe(this, &BoosterManager::OnABTestSettingsChanged);
    _isBoostersStateLoaded = false;
}

void BoosterManager::OnAd(const AdSignal& signal) {
    // Showed does not touch the flag, so a pause begun by Start lasts until some other state
    // arrives.
    if (signal.AdState != EAdState::Showed) {
        _isAdShowing = signal.AdState == EAdState::Start;
    }
}

void BoosterManager::OnLoadingPack(const LoadingPackSignal& signal) {
    _isPackLoading = signal.State == LevelPackState::Start;
}

void BoosterManager::Tick() {
    // While either flag is set no booster is ticked, so unlimited time stands still.
    if (!_boostersDictionary || _isAdShowing || _isPackLoading) {
        return;
    }
    // The copy shares the boosters but not the list, so the loop stays valid even if the table is
    // rebuilt while it runs.
    const BoosterTable snapshot = *_boostersDictionary;
    for (const auto& [type, booster] : snapshot) {
        booster->Tick();
    }
}

// Without a callback the answer is no, which selects the default boosters.
bool BoosterManager::IsBoostersRework() const {
    return _isBoosterReworkCallback && _isBoosterReworkCallback();
}

// Maps either member of a pair to the one that the current variant uses. With the rework on,
// Acceleration becomes QuickResources and SuperWorker becomes FireworksStrikeBooster; with it off,
// the mapping runs the other way. A kind outside the pairs, such as ProductionVan, comes back
// unchanged.
BoosterType BoosterManager::ConvertToABTestItem(BoosterType booster) const {
    switch (booster) {
        case BoosterType::Acceleration:
        case BoosterType::QuickResources:
            return IsBoostersRework() ? BoosterType::QuickResources : BoosterType::Acceleration;
        case BoosterType::SuperWorker:
        case BoosterType::FireworksStrikeBooster:
            return IsBoostersRework() ? BoosterType::FireworksStrikeBooster : BoosterType::SuperWorker;
        default:
            return booster;
    }
}

// Loading and saving

void BoosterManager::LoadLastState() {
    _isBoostersStateLoaded = true;
    // Chosen before the table is built, because BuildTable walks this list.
    _activeBoosters = IsBoostersRework() ? _abTestBoosters : _defaultBoosters;
    const BoosterGroupSettings* group = GetGroupSettings();
    // With no designer settings the table is left as it was: absent on a first load, the former
    // one on a reload.
    if (!group) {
        return;
    }
    BuildTable(ReadSavedBoosters(*group), *group);
    // A booster that had unlimited time gets a new remainder and time stamp, which are stored at
    // once so that the same absence is not taken off twice.
    if (CatchUpInfinityTime()) {
        SaveCurrentState();
    }
}

const BoosterGroupSettings* BoosterManager::GetGroupSettings() {
    const GameLevelGroup levelGroup = _saveManager->GetActiveStorage().GetLevelGroup();
    // The player's own group is tried first and group A stands in for it. The returned pointer
    // leads into the settings map and is not owned by the caller.
    for (const GameLevelGroup group : {levelGroup, GameLevelGroup::A}) {
        if (const auto found = _boosterGroupSettings->find(group); found != _boosterGroupSettings->end()) {
            return &found->second;
        }
    }
    Log::TraceErrorFormat(GameLogTag::Boosters, "No booster settings for level group {0}", levelGroup);
    return nullptr;
}

std::vector<BoosterPlayerSettings> BoosterManager::ReadSavedBoosters(const BoosterGroupSettings& group) {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    std::optional<std::vector<BoosterPlayerSettings>> saved;
    try {
        saved = storage.GetBoostersSettings();
    } catch (const std::exception& exception) {
        // An unreadable array counts as none, so the player starts from the designer's counts again.
        Log::TraceException(exception, false);
    }
    // Nothing saved, or nothing readable: the designer's records are copied by value, so later
    // changes to the player's counts do not reach the shared originals.
    if (!saved) {
        saved.emplace();
        for (const auto& record : group.BoosterPlayerSettings) {
            saved->push_back(*record);
        }
        storage.SetBoostersSettings(saved);
        return *saved;
    }
    // Negative numbers from a save are raised to 0 before the conversion adds counts together.
    for (BoosterPlayerSettings& record : *saved) {
        record.InfinityTime = std::max(record.InfinityTime, 0.0f);
        record.CountBooster = std::max(record.CountBooster, 0);
    }
    ConvertDeprecated(*saved);
    storage.SetBoostersSettings(saved);
    return *saved;
}

// Moves the counts of retired kinds to their successors. A StartPack count of 4 beside a
// ProductionVan count of 2 becomes 0 and 6. The old record stays with a count of 0, so running
// this again on the result moves nothing.
void BoosterManager::ConvertDeprecated(std::vector<BoosterPlayerSettings>& saved) const {
    // The size is fixed up front so that records appended below are not visited, and the loop uses
    // indexes because an append may reallocate the vector.
    const size_t readCount = saved.size();
    for (size_t index = 0; index < readCount; ++index) {
        const auto rule =
            std::ranges::find(_convertDepricatedRules, saved[index].Type, &std::pair<BoosterType, BoosterType>::first);
        if (saved[index].CountBooster <= 0 || rule == _convertDepricatedRules.end()) {
            continue;
        }
        // Copied out before the append, which can invalidate references into the vector.
        const int count = saved[index].CountBooster;
        const auto target = std::ranges::find(saved, rule->second, &BoosterPlayerSettings::Type);
        if (target != saved.end()) {
            target->CountBooster += count;
        } else {
            saved.emplace_back(count, rule->second);
        }
        saved[index].CountBooster = 0;
    }
}

void BoosterManager::BuildTable(const std::vector<BoosterPlayerSettings>& saved, const BoosterGroupSettings& group) {
    // Starts from an empty table, so boosters of an earlier load are dropped along with their
    // selection.
    _boostersDictionary.emplace();
    for (const BoosterType kind : _activeBoosters) {
        const auto savedRecord = std::ranges::find(saved, kind, &BoosterPlayerSettings::Type);
        // A saved record has priority; an active kind that the save lacks starts from the
        // designer's record.
        const BoosterPlayerSettings* record =
            savedRecord != saved.end() ? &*savedRecord : FirstOfKind(group.BoosterPlayerSettings, kind);
        const auto balance = std::ranges::find_if(group.BoosterBalanceSettings,
                                                  [kind](const auto& settings) { return settings->Type == kind; });
        // A booster needs both a player record and balance settings. A kind that lacks either is
        // logged and left out, and the rest still load.
        if (!record || balance == group.BoosterBalanceSettings.end()) {
            Log::TraceErrorFormat(GameLogTag::Boosters, "No designer settings for booster {0}", kind);
            continue;
        }
        _boostersDictionary->emplace_back(kind, _boosterFactory->Create(kind, *record, *balance));
    }
}

// Takes off the time since the last stamp. With 3600 seconds left and a stamp of 1000, a load at
// 2000 leaves 2600, while a load at 10000 leaves 0. The result tells whether any booster was
// unlimited on entry, even if its time has now run out.
bool BoosterManager::CatchUpInfinityTime() {
    bool anyInfinity = false;
    for (const auto& [type, booster] : *_boostersDictionary) {
        if (!booster->IsInfinity()) {
            continue;
        }
        anyInfinity = true;
        BoosterPlayerSettings& settings = booster->Settings();
        const double now = _networkTimeManager->GetTotalSeconds();
        // A stamp later than the current time is pulled back to it, so the elapsed time cannot be
        // negative and add unlimited time.
        settings.LastInfinityTime = std::min(settings.LastInfinityTime, now);
        const double elapsed = now - settings.LastInfinityTime;
        settings.InfinityTime =
            elapsed > settings.InfinityTime ? 0 : static_cast<float>(settings.InfinityTime - elapsed);
        settings.LastInfinityTime = now;
    }
    return anyInfinity;
}

void BoosterManager::SaveCurrentState() {
    // Both checks matter: the flag is set even by a load that found no settings, and the table can
    // still exist after Dispose has cleared the flag.
    if (!_isBoostersStateLoaded || !_boostersDictionary) {
        return;
    }
    std::vector<BoosterPlayerSettings> records;
    for (const auto& [type, booster] : *_boostersDictionary) {
        // The stamp goes in with the remainder, so that the next load measures the absence from
        // this save.
        booster->Settings().LastInfinityTime = _networkTimeManager->GetTotalSeconds();
        records.push_back(booster->Settings());
    }
    _saveManager->GetActiveStorage().SetBoostersSettings(std::optional(std::move(records)));
}

// Reads the storage again without saving first, so state that was not stored is given up. The
// signal comes after the load, when listeners can read the new counts.
void BoosterManager::Reset() {
    LoadLastState();
    _signalBus->Fire(BoosterCountChangedSignal{});
}

// Asking

IBooster* BoosterManager::Find(BoosterType type) const {
    // The returned pointer is borrowed from the table and good only until the next load replaces
    // it. Use GetBooster to hold on to a booster.
    if (!_boostersDictionary) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_boostersDictionary, type, &BoosterTable::value_type::first);
    return found == _boostersDictionary->end() ? nullptr : found->second.get();
}

std::shared_ptr<IBooster> BoosterManager::GetBooster(BoosterType type) const {
    if (!_boostersDictionary) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_boostersDictionary, type, &BoosterTable::value_type::first);
    return found == _boostersDictionary->end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<IBooster>> BoosterManager::GetBonuses() const {
    std::vector<std::shared_ptr<IBooster>> boosters;
    if (_boostersDictionary) {
        for (const auto& [type, booster] : *_boostersDictionary) {
            // A negative unlock level keeps a booster out of this list, and so out of the random
            // choice as well.
            if (booster->BalanceSettings().UnlockLevel >= 0) {
                boosters.push_back(booster);
            }
        }
    }
    return boosters;
}

std::vector<std::shared_ptr<IBooster>> BoosterManager::GetActiveBoosters() const {
    std::vector<std::shared_ptr<IBooster>> boosters;
    if (_boostersDictionary) {
        for (const auto& [type, booster] : *_boostersDictionary) {
            // The active list can change in a load that then finds no group settings and keeps the
            // former table, so the kinds are compared again here.
            if (ArrayExtensions::Contains(_activeBoosters, type)) {
                boosters.push_back(booster);
            }
        }
    }
    return boosters;
}

BoosterType BoosterManager::GetRandomBooster(int level) const {
    std::vector<BoosterType> candidates;
    for (const auto& booster : GetBonuses()) {
        // Strictly below: an unlock level of 5 makes the booster a candidate from level 6 on.
        if (booster->BalanceSettings().UnlockLevel < level) {
            candidates.push_back(booster->Type());
        }
    }
    // Leaves before the draw, as there would be no element to index.
    if (candidates.empty()) {
        return BoosterType::None;
    }
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

int BoosterManager::GetBoosterCount(BoosterType boosterType) const {
    const IBooster* booster = Find(boosterType);
    // An unknown or inactive kind counts as 0 instead of being an error.
    return booster && ArrayExtensions::Contains(_activeBoosters, boosterType) ? booster->Settings().CountBooster : 0;
}

// Adds up owned pieces only; unlimited time does not enter the total.
int BoosterManager::GetCountBoosters() const {
    int total = 0;
    for (const BoosterType type : _activeBoosters) {
        total += GetBoosterCount(type);
    }
    return total;
}

Asset<Sprite> BoosterManager::GetMarketIcon(BoosterType type) const {
    return GetIcon(type, &BoosterBalanceSettings::MarketIcons,
                   "Can't find market icon for booster {0}, isBoostersRework: {1}");
}

Asset<Sprite> BoosterManager::GetBriefingIcon(BoosterType type) const {
    return GetIcon(type, &BoosterBalanceSettings::BriefingIcons,
                   "Can't find briefing icon for booster {0}, isBoostersRework: {1}");
}

Asset<Sprite> BoosterManager::GetIcon(BoosterType type,
                                      const std::vector<Asset<Sprite>> BoosterBalanceSettings::* icons,
                                      std::string_view message) const {
    if (const IBooster* booster = Find(type)) {
        const std::vector<Asset<Sprite>>& sprites = booster->BalanceSettings().*icons;
        // Slot 0 holds the default icon and slot 1 the rework one. If the rework icon is absent,
        // slot 0 is used without a log; only a missing booster or an empty list reaches the error
        // below.
        const size_t index = IsBoostersRework() ? 1 : 0;
        if (index < sprites.size()) {
            return sprites[index];
        }
        if (!sprites.empty()) {
            return sprites[0];
        }
    }
    Log::TraceErrorFormat(GameLogTag::Boosters, message, type, IsBoostersRework());
    return {};
}

// Changing

IBooster* BoosterManager::FindOrLog(BoosterType kind, int count, std::string_view format) const {
    if (IBooster* booster = Find(kind)) {
        return booster;
    }
    // The format must take the kind as {0} and the count as {1}. The kinds in the table are logged
    // after it, to show which variant it was built for.
    Log::TraceError(GameLogTag::Boosters, Format(format, kind, count) +
                                              "but booster not found at dictionary. ABTest.BoostersRework problem?\n" +
                                              Format("isRework: {0}\n", IsBoostersRework()) + "dictionary:");
    if (_boostersDictionary) {
        for (const auto& [type, booster] : *_boostersDictionary) {
            Log::TraceErrorFormat(GameLogTag::Boosters, "type: {0}", type);
        }
    }
    return nullptr;
}

// The kind is converted first, so a reward named for one variant lands on the booster of the
// other.
void BoosterManager::IncreaseBoosterCount(BoosterType boosterType, int count) {
    const BoosterType kind = ConvertToABTestItem(boosterType);
    if (IBooster* booster = FindOrLog(kind, count, "Attempt to increase booster {0} = {1}, ")) {
        booster->Settings().CountBooster += count;
        // Stored before the signals, so a listener that reads the storage finds the new count.
        SaveCurrentState();
        _signalBus->Fire(BoosterCountChangedSignal{});
        // Carries the converted kind, which may differ from the one asked for.
        _signalBus->Fire(BoosterAcquireSignal{kind});
    }
}

void BoosterManager::SetBoosterCount(BoosterType boosterType, int count) {
    const BoosterType kind = ConvertToABTestItem(boosterType);
    count = std::max(count, 0);
    if (IBooster* booster = FindOrLog(kind, count, "Attempt to set booster {0} = {1}, ")) {
        booster->Settings().CountBooster = count;
        ChangeCount(kind, count);
    }
}

void BoosterManager::DecreaseBoosterCount(BoosterType boosterType, int count) {
    const BoosterType kind = ConvertToABTestItem(boosterType);
    IBooster* booster = FindOrLog(kind, count, "Attempt to decrease booster {0} = {1}, ");
    // With none owned nothing is taken, saved or signalled.
    if (!booster || booster->Settings().CountBooster < 1) {
        return;
    }
    booster->Settings().CountBooster -= count;
    ChangeCount(kind, count);
}

void BoosterManager::ChangeCount(BoosterType kind, int /*count*/) {
    SaveCurrentState();
    _signalBus->Fire(BoosterCountChangedSignal{});
    _signalBus->Fire(BoosterSpentSignal{kind});
}

void BoosterManager::IncreaseBoosterInfinityTime(BoosterType boosterType, float hour) {
    if (IBooster* booster = Find(boosterType)) {
        // Hours come in and seconds are kept: 0.5 adds 1800 to whatever is left.
        booster->Settings().InfinityTime += hour * SecondsPerHour;
        SaveCurrentState();
        _signalBus->Fire(BoosterInfTimeChangedSignal{});
        _signalBus->Fire(BoosterAcquireSignal{boosterType});
    }
}

void BoosterManager::SetBoosterInfinityTime(BoosterType boosterType, float hour) {
    if (IBooster* booster = Find(boosterType)) {
        booster->Settings().InfinityTime = hour;
        SaveCurrentState();
        _signalBus->Fire(BoosterInfTimeChangedSignal{});
        _signalBus->Fire(BoosterAcquireSignal{boosterType});
    }
}

// Level start

void BoosterManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // Boosters are applied only when the applying state follows level loading; entering it from
    // another state applies nothing.
    if (signal.OldGameState == GameState::LevelLoading && signal.NewGameState == GameState::BoosterApplying) {
        ApplyBoosters();
    }
    // A selection holds for one start, so whatever is still marked when the state ends is cleared.
    if (signal.OldGameState == GameState::BoosterApplying) {
        Deselect();
    }
}

void BoosterManager::ApplyBoosters() {
    if (!_boostersDictionary) {
        return;
    }
    // The stored level plus one is what unlock levels are compared with: a stored 4 gives 5, and a
    // booster with unlock level 5 is applied.
    const int level = _saveManager->GetActiveStorage().GetCurrentLevel() + 1;
    // Applying fires signals and may save, so the loop runs over a copy that a rebuilt table
    // cannot disturb.
    const BoosterTable snapshot = *_boostersDictionary;
    for (const auto& [type, booster] : snapshot) {
        // A kind that the promo handler already grants for this level is skipped, so the player
        // does not pay a piece for it; it is announced by the promo signal below.
        if (!_boosterPromoHandler->CheckPromoBooster(type, level) && booster->BalanceSettings().UnlockLevel <= level) {
            ApplyBooster(*booster);
        }
    }
    for (const BoosterType type : _boosterPromoHandler->GetPromoBoosters(level)) {
        _signalBus->Fire(BoosterPromoAppliedSignal{type});
    }
}

void BoosterManager::ApplyBooster(IBooster& booster) {
    const ELevelType levelType = _saveManager->GetActiveStorage().GetTypeLevel();
    const bool isEventLevel = levelType == ELevelType::Strike5 || levelType == ELevelType::Halloween;
    // Unlimited time applies the booster without selection and without spending a piece. On the
    // two event level types it does not count, so there only a selected booster is applied, at the
    // cost of one.
    if (booster.IsInfinity() && !isEventLevel) {
        _signalBus->Fire(BoosterAppliedSignal{booster.Type()});
        return;
    }
    if (booster.Selected()) {
        // The piece is taken and saved before the applied signal goes out.
        DecreaseBoosterCount(booster.Type(), 1);
        _signalBus->Fire(BoosterAppliedSignal{booster.Type()});
        booster.SetSelected(false);
    }
}

void BoosterManager::Deselect() {
    if (_boostersDictionary) {
        for (const auto& [type, booster] : *_boostersDictionary) {
            booster->SetSelected(false);
        }
    }
}

// Analytics

void BoosterManager::InitUserProperties(AnalyticsUserProperties& userProperties) const {
    if (!_boostersDictionary) {
        return;
    }
    for (const auto& [type, booster] : *_boostersDictionary) {
        const BoosterPlayerSettings& settings = booster->Settings();
        if (settings.CountBooster >= 0 || settings.InfinityTime >= 0) {
            userProperties.Set(PropertyKey(type, "_count"), std::to_string(settings.CountBooster));
            userProperties.Set(PropertyKey(type, "_time"), Format("{0}", settings.InfinityTime));
        }
    }
}

// Reports the kind of the current variant. A booster missing from the table is sent as 0 and 0,
// not skipped, so the properties still get a value.
void BoosterManager::UpdateBoosterUserProperty(AnalyticsUserProperties& userProperties, BoosterType boosterType) const {
    const BoosterType kind = ConvertToABTestItem(boosterType);
    const IBooster* booster = Find(kind);
    const int count = booster ? booster->Settings().CountBooster : 0;
    float time = booster ? booster->Settings().InfinityTime : 0;
    if (time < 0) {
        Log::TraceErrorFormat(GameLogTag::Boosters, "Negative booster time - {0}, booster -  {1}", time, kind);
        time = 0;
    }
    userProperties.Set(PropertyKey(kind, "_count"), std::to_string(count));
    userProperties.Set(PropertyKey(kind, "_time"), Format("{0}", time));
}

// Other reactions

void BoosterManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // Saving on the way out stamps the time, which lets a later load take the absence off the
    // unlimited time.
    if (signal.Flag) {
        SaveCurrentState();
    }
}

void BoosterManager::OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& /*signal*/) {
    // A choice made under the old level settings is not carried over to the new ones.
    Deselect();
}

void BoosterManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    LoadLastState();
}

void BoosterManager::OnABTestSettingsChanged(const ABTestSettingsChangedSignal& /*signal*/) {
    // The variant decides which kinds are active, so the table is built again from the save.
    LoadLastState();
}

void BoosterManager::OnLevelGroupChanged(const LevelGroupChangedSignal& /*signal*/) {
    // The designer's settings are looked up by level group, so a new group needs a new table.
    LoadLastState();
}

// Developer cheats

void BoosterManager::RegisterCheats() {
    // A copy of the active kinds as they are now; every cheat offers them as its arguments.
    std::vector<CheatValue> kinds(_activeBoosters.begin(), _activeBoosters.end());
    const auto cheat = [&kinds](std::string_view id, std::string_view label, Cheat::Action action) {
        return Cheat{.Switchable = true,
                     .Arguments = kinds,
                     .Actions = {{std::move(action)}},
                     .Id = std::string(id),
                     .LocalKitId = std::string(label)};
    };
    // The actions capture this manager, so the cheats must be unregistered before it goes away,
    // which Dispose does.
    _cheatSystem->RegisterCheat(cheat(
        IncreaseTimeCheat, "ui.windows.dev_menu.cheat.booster.increase.time",
        [this](const CheatValue& value) { IncreaseBoosterInfinityTime(value.As<BoosterType>(), CheatInfinityHours); }));
    _cheatSystem->RegisterCheat(
        cheat(IncreaseCountCheat, "ui.windows.dev_menu.cheat.booster.increase.count",
              [this](const CheatValue& value) { IncreaseBoosterCount(value.As<BoosterType>(), CheatBoosterCount); }));
    _cheatSystem->RegisterCheat(
        cheat(ResetCountCheat, "ui.windows.dev_menu.cheat.booster.reset.count", [this](const CheatValue& value) {
            // Clears both forms of ownership, the pieces and the unlimited time.
            SetBoosterCount(value.As<BoosterType>(), 0);
            SetBoosterInfinityTime(value.As<BoosterType>(), 0);
        }));
}

void BoosterManager::UnregisterCheats() {
    // A cheat added to RegisterCheats needs its id in this list too, or it would stay registered
    // after Dispose.
    for (const std::string_view id : {IncreaseTimeCheat, IncreaseCountCheat, ResetCountCheat}) {
        _cheatSystem->UnregisterCheat(std::string(id));
    }
}

}  // namespace Game
