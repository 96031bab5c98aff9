/*
 * Keeps one table of packs for each of three kinds, fills them from the list in the active save
 * and adds packs from the network as levels need them. A level number is turned into a pack
 * number, which is then looked up in the table of its kind. Signals about starting and finished
 * loads lead to CheckPackLoadState, which recomputes the overall state and writes the list back to
 * the save. Initialize must come first, because the pack counts and lengths are zero until then.
 * Level settings take a separate path through the addressables and a lookup routine.
 */
#include "content/packs/level_packs_addressables_collector.h"

#include <algorithm>
#include <cstdlib>

#include "config/version/groups.h"
#include "content/bundles/addressable_manager.h"
#include "content/packs/old_level_packs_cleaner.h"
#include "content/packs/pack_signals.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "save/save_manager.h"

namespace Game {

void LevelPacksAddressablesCollector::Initialize() {
    // The kinds are filled before LoadLocalPacks, which needs them: sorting uses the simple
    // length, and loading all packs uses the simple count.
    _simple = {EPackType::Simple, *_countPack, *_lengthPack, {}};
    _strike5 = {EPackType::Strike5, *_strike5CountPack, *_strike5LengthPack, {}};
    _halloween = {EPackType::Halloween, *_halloweenCountPack, *_halloweenLengthPack, {}};
    LoadLocalPacks();
    // One handler serves both signals, because it works the state out from the tables and needs
    // nothing from the signal.
    _signalBus->Subscribe<LoadedLevelPackSignal>(this, &LevelPacksAddressablesCollector::CheckPackLoadState);
    _signalBus->Subscribe<StartedLoadingLevelPackSignal>(this, &LevelPacksAddressablesCollector::CheckPackLoadState);
    // The packs are the same for every level group.
    _signalBus->Subscribe<LevelGroupChangedSignal>(this, [] {});
}

void LevelPacksAddressablesCollector::Dispose() {
    // RequestLevelSettings hands this flag to the lookup, which can thereby notice that the
    // collector has ended.
    _isDisposed = true;
    _signalBus->Unsubscribe<LoadedLevelPackSignal>(this);
    _signalBus->Unsubscribe<StartedLoadingLevelPackSignal>(this);
    _signalBus->Unsubscribe<LevelGroupChangedSignal>(this);
}

// Kinds and geometry

LevelPacksAddressablesCollector::Kind& LevelPacksAddressablesCollector::GetKind(EPackType packType) {
    switch (packType) {
        case EPackType::Strike5:
            return _strike5;
        case EPackType::Halloween:
            return _halloween;
        default:
            return _simple;
    }
}

// GetKind and GetLevelCounter treat an unknown value as the simple kind. Callers that must not do
// so ask here first.
bool LevelPacksAddressablesCollector::IsKnown(EPackType packType) {
    return packType == EPackType::Simple || packType == EPackType::Strike5 || packType == EPackType::Halloween;
}

std::shared_ptr<AddressablesLevelPack> LevelPacksAddressablesCollector::CreatePack(EPackType packType, int number,
                                                                                   const std::string& version) {
    switch (packType) {
        case EPackType::Strike5:
            return _strike5PackFactory->Create(number, version);
        case EPackType::Halloween:
            return _halloweenPackFactory->Create(number, version);
        default:
            return _packFactory->Create(number, version);
    }
}

std::shared_ptr<AddressablesLevelPack> LevelPacksAddressablesCollector::FindPack(const PackTable& table, int number) {
    const auto found =
        std::ranges::find_if(table, [number](const auto& pack) { return pack->Setting.Number == number; });
    return found == table.end() ? nullptr : *found;
}

// Levels count from 0 and packs from 1. With 3 packs of 100 levels, level 0 and level 99 give pack
// 1, level 250 gives 250 / 100 + 1 = 3, and level 300 gives -1. The length check also keeps the
// division from dividing by zero.
int LevelPacksAddressablesCollector::GetLevelPackNumber(const Kind& kind, int level) {
    if (kind.Count < 1 || kind.Length < 1 || level < 0 || level >= kind.Count * kind.Length) {
        return -1;
    }
    return level / kind.Length + 1;
}

// Null while no save is active, so callers must test the result. The reference is checked before
// GetActiveStorage is called.
ISaveStorage* LevelPacksAddressablesCollector::FindActiveStorage() {
    return _saveManager->GetActiveStorageReference() ? &_saveManager->GetActiveStorage() : nullptr;
}

int LevelPacksAddressablesCollector::GetLevelCounter(EPackType packType) {
    const ISaveStorage* storage = FindActiveStorage();
    // Without a save the player stands at level 0, which belongs to the first pack.
    if (!storage) {
        return 0;
    }
    switch (packType) {
        case EPackType::Strike5:
            return storage->GetStrikeLevel();
        case EPackType::Halloween:
            return storage->GetHalloweenLevel();
        default:
            return storage->GetCurrentLevel();
    }
}

// The packs on the device

void LevelPacksAddressablesCollector::LoadLocalPacks() {
    // The tables must be empty before they are filled again: LoadLocalPacksOf skips any number it
    // finds in them, so old packs would block their replacements.
    DropPacks();
    const ISaveStorage* storage = FindActiveStorage();
    std::optional<Settings> stored = storage ? storage->GetPackAddressablesCollectorSettings() : std::nullopt;
    // Defaults apply both when no save is active and when the active one holds no list yet.
    _settings = stored ? std::move(*stored) : Settings::MakeDefault();
    if (_settings.PackSettings) {
        LoadLocalPacksOf(EPackType::Simple, *_settings.PackSettings,
                         "Current level packs:", GetLevelCounter(EPackType::Simple));
    }
    // A missing strike list becomes an empty one and is still gone through, whereas a missing
    // simple or halloween list is passed over.
    if (!_settings.Strike5PackSettings) {
        _settings.Strike5PackSettings.emplace();
    }
    LoadLocalPacksOf(EPackType::Strike5, *_settings.Strike5PackSettings,
                     "Current strike 5 level packs:", GetLevelCounter(EPackType::Strike5));
    if (_settings.HalloweenPackSettings) {
        LoadLocalPacksOf(EPackType::Halloween, *_settings.HalloweenPackSettings,
                         "Current halloween level packs:", GetLevelCounter(EPackType::Halloween));
    }
    // Comes after the stored lists, so that LoadPack finds the packs already in the table and asks
    // the network for the remaining ones.
    if (_settings.IsLoadingAllLevelPack) {
        LoadAllLevelPacks();
    }
}

void LevelPacksAddressablesCollector::DropPacks() {
    // A dropped pack may still be downloading: its end must not count for the packs that replace it.
    for (Kind* kind : {&_simple, &_strike5, &_halloween}) {
        for (const auto& pack : kind->Packs) {
            // Disposed before the table lets go of it, since another holder of the shared pointer
            // could keep the pack alive.
            pack->Dispose();
        }
        kind->Packs.clear();
    }
}

// Loads the stored packs of one kind from the device, nearest to `target` first. `entries` is
// sorted in place, so the caller's list changes order too.
void LevelPacksAddressablesCollector::LoadLocalPacksOf(EPackType packType,
                                                       std::vector<AddressablesLevelPack::Settings>& entries,
                                                       std::string_view title, int target) {
    Log::Trace(GameLogTag::LevelPack, title);
    for (const AddressablesLevelPack::Settings& entry : entries) {
        Log::TraceFormat(GameLogTag::LevelPack, "{0} {1}", entry.Number, entry.Version);
    }
    Sort(entries, target);
    // Starting a load may store the list at once, which replaces `entries`.
    const std::vector<AddressablesLevelPack::Settings> sorted = entries;
    Kind& kind = GetKind(packType);
    for (const AddressablesLevelPack::Settings& entry : sorted) {
        // A number listed twice is loaded once, with the version of the entry that sorts first.
        if (FindPack(kind.Packs, entry.Number)) {
            continue;
        }
        const std::shared_ptr<AddressablesLevelPack> pack = CreatePack(packType, entry.Number, entry.Version);
        // In the table before its load starts, so that a state check or a store set off by the
        // load already finds the pack.
        kind.Packs.push_back(pack);
        pack->Load(EPackSource::Local);
        Log::TraceFormat(GameLogTag::LevelPack, "Load #{0} pack local", entry.Number);
    }
}

void LevelPacksAddressablesCollector::Sort(std::vector<AddressablesLevelPack::Settings>& entries, int target) const {
    // The pack nearest to the level loads first. Every kind measures with the main line's length.
    const int length = _simple.Length;
    const auto distance = [length, target](const AddressablesLevelPack::Settings& entry) {
        // Sum of the distances from the level to both ends of the pack. With length 100 and target
        // 250, pack 3 gives 50 + 50 = 100, packs 2 and 4 give 200, and pack 1 gives 400. A pack
        // that holds the level scores exactly the length, which is the least possible.
        return std::abs(length * entry.Number - target) + std::abs(length * (entry.Number - 1) - target);
    };
    // Stable, so packs at equal distance, such as 2 and 4 above, keep their order from the list.
    std::ranges::stable_sort(entries, {}, distance);
}

// Load decisions

ECheckingPackState LevelPacksAddressablesCollector::TryLoadNextLevelPack(EPackType packType) {
    if (!IsKnown(packType)) {
        return ECheckingPackState::Complete;
    }
    return CheckLevelPack(GetLevelCounter(packType), packType);
}

ECheckingPackState LevelPacksAddressablesCollector::TryLoadLevelPack(int level, EPackType packType) {
    if (!IsKnown(packType)) {
        return ECheckingPackState::Complete;
    }
    return CheckLevelPack(level, packType);
}

// Load means that the pack is not ready yet, whether this call asked for it or it was in the table
// before. Complete means that there is nothing to wait for, which includes a level outside the
// packs of the kind.
ECheckingPackState LevelPacksAddressablesCollector::CheckLevelPack(int level, EPackType packType) {
    const Kind& kind = GetKind(packType);
    const int number = GetLevelPackNumber(kind, level);
    if (number < 1) {
        return ECheckingPackState::Complete;
    }
    // A pack in the table is never requested a second time here, even when its load failed.
    if (const auto pack = FindPack(kind.Packs, number)) {
        // A pack that failed reloads itself when the network comes back.
        return pack->IsLoad() ? ECheckingPackState::Complete : ECheckingPackState::Load;
    }
    // The load is passed on as an action because clearing may rebuild the tables first. A pack
    // added before that would be dropped again.
    ClearOldPacks(packType, [this, number, packType] { LoadPack(number, packType); });
    return ECheckingPackState::Load;
}

// Asks the network for one pack and puts it in the table. The table is searched again although
// CheckLevelPack has done so, because ClearOldPacks may have reloaded the stored packs in between,
// and LoadAllLevelPacks passes numbers without looking.
void LevelPacksAddressablesCollector::LoadPack(int number, EPackType packType) {
    Kind& kind = GetKind(packType);
    switch (packType) {
        case EPackType::Simple:
            if (number > kind.Count || FindPack(kind.Packs, number)) {
                return;
            }
            Log::TraceFormat(GameLogTag::LevelPack, "Load Simple {0}", number);
            break;
        case EPackType::Strike5:
            if (number > kind.Count || FindPack(kind.Packs, number)) {
                return;
            }
            Log::TraceFormat(GameLogTag::LevelPack, "Load Strike5 {0}", number);
            break;
        case EPackType::Halloween:
            Log::TraceFormat(GameLogTag::LevelPack, "Load Halloween {0}", number);
            if (number > kind.Count || FindPack(kind.Packs, number)) {
                return;
            }
            Log::TraceFormat(GameLogTag::LevelPack, "Load start Halloween {0}", number);
            break;
        default:
            return;
    }
    // A new pack starts with version "0", while packs from the stored list are created with the
    // version saved for them.
    const std::shared_ptr<AddressablesLevelPack> pack = CreatePack(packType, number, "0");
    pack->Load(EPackSource::Network);
    kind.Packs.push_back(pack);
    // Read right after the load starts, so GetLastLoadInfo tells what was known at that moment.
    // Each later network pack overwrites both values; loads from the device leave them alone.
    _lastLoadUrl = pack->GetLastLoadUrl();
    _lastLoadError = pack->GetLastLoadError();
}

void LevelPacksAddressablesCollector::LoadAllLevelPacks() {
    for (int number = 1; number <= _simple.Count; ++number) {
        LoadPack(number, EPackType::Simple);
    }
}

// Runs `endAction` once on either path, before returning: at once when nothing is to be cleared,
// otherwise after the cleaning and the reload. An empty action is allowed.
void LevelPacksAddressablesCollector::ClearOldPacks(EPackType packType, const std::function<void()>& endAction) {
    if (!OldLevelPacksCleaner::ShouldClear(FindActiveStorage(), packType)) {
        Log::Trace(GameLogTag::LevelPack, "SKIP OLD PACKS CLEAR");
        if (endAction) {
            endAction();
        }
        return;
    }
    try {
        OldLevelPacksCleaner::Clear();
    } catch (const std::exception& error) {
        // The pack asked for is downloaded all the same.
        Log::TraceFormat(GameLogTag::LevelPack, "OLD PACKS CLEAR FAIL: {0}", error.what());
    }
    // Runs whether the cleaning succeeded or threw, so the tables are built anew from the stored
    // list before the action adds to them.
    LoadLocalPacks();
    if (endAction) {
        endAction();
    }
    Log::Trace(GameLogTag::LevelPack, "OLD PACKS CLEAR FINISHED");
}

// State of the packs

bool LevelPacksAddressablesCollector::IsLoadedCurrentLevelPack(EPackType packType) {
    const bool isKnown = IsKnown(packType);
    const int level = isKnown ? GetLevelCounter(packType) : 0;
    // An unknown kind gets number 0 and so ends in the false below, without reaching the table of
    // the simple kind.
    const int number = isKnown ? GetLevelPackNumber(GetKind(packType), level) : 0;
    Log::TraceFormat(GameLogTag::LevelPack, "LevelPacksAddrCollector: Check pack for loading: {0} {1} for level {2}",
                     number, packType, level);
    if (number <= 0) {
        return false;
    }
    const auto pack = FindPack(GetKind(packType).Packs, number);
    if (!pack) {
        Log::TraceFormat(
            GameLogTag::LevelPack,
            "LevelPacksAddrCollector: {0} Pack for level {1} not loaded. KeyExists: false, PackLoaded: false", packType,
            level);
        return false;
    }
    if (!pack->IsLoad()) {
        Log::TraceFormat(
            GameLogTag::LevelPack,
            "LevelPacksAddrCollector: Pack for level {0} not loaded. KeyExists: true, PackLoaded: {1} {2}, "
            "State: {3}",
            level, packType, false, static_cast<int>(pack->GetState()));
        return false;
    }
    return true;
}

// Works on the level given, not on the save's counter. An unknown kind is looked up among the
// simple packs, because GetKind falls back to them.
bool LevelPacksAddressablesCollector::IsLoadedLevelPackForLevel(int level, EPackType packType) {
    Log::TraceFormat(GameLogTag::LevelPack, "IsLoadedLevelPackForLevel {0} pack type: {1}", level, packType);
    const Kind& kind = GetKind(packType);
    const int number = GetLevelPackNumber(kind, level);
    const auto pack = number > 0 ? FindPack(kind.Packs, number) : nullptr;
    if (kind.Type != EPackType::Simple) {
        Log::TraceFormat(GameLogTag::LevelPack,
                         "IsLoadedLevelPackForLevel {0}, pack type: {1}, currentPack: {2}, contains pack: {3}", level,
                         packType, number, pack != nullptr);
    }
    const bool isLoaded = pack && pack->IsLoad();
    if (isLoaded) {
        Log::TraceFormat(GameLogTag::LevelPack, "IsLoadedLevelPackForLevel true, pack type: {0}", packType);
    } else {
        Log::TraceFormat(GameLogTag::LevelPack, "IsLoadedLevelPackForLevel false, pack type: {0}", packType);
    }
    return isLoaded;
}

// Compares with the configured count, not with the size of the table, so a pack that was never
// asked for makes this false.
bool LevelPacksAddressablesCollector::IsLoadedAllLevelPacks() {
    return std::ranges::count_if(_simple.Packs, [](const auto& pack) { return pack->IsLoad(); }) == _simple.Count;
}

// With 3 packs, two loaded and one downloading give true. It is false when the third is missing
// from the table or waits for reloading, and false again once all three are loaded.
bool LevelPacksAddressablesCollector::IsLoadingAllLevelPacks() {
    const auto isAskedFor = [](const auto& pack) { return pack->GetState() != EPackState::NeedReloading; };
    return std::ranges::count_if(_simple.Packs, isAskedFor) == _simple.Count && !IsLoadedAllLevelPacks();
}

void LevelPacksAddressablesCollector::CheckPackLoadState() {
    const EPackLoadState state = IsLoadingAllLevelPacks() ? EPackLoadState::Load : EPackLoadState::Complete;
    if (state != _loadState) {
        // Stored before the signal goes out, so a handler that leads back here sees the new state
        // and does not fire it again.
        _loadState = state;
        _signalBus->Fire(PackLoadStateChanged{state});
    }
    // Saved on each call, even without a change of state, because a single finished pack already
    // alters the list.
    SaveSettings();
}

// A pack still downloading is left out, so an interrupted download is not taken for a local pack
// on the next run. A number in `alwaysKept` counts just for a pack that is in the table.
std::vector<AddressablesLevelPack::Settings> LevelPacksAddressablesCollector::GetStoredRecords(
    const PackTable& table, const std::vector<int>& alwaysKept) {
    std::vector<AddressablesLevelPack::Settings> records;
    for (const auto& pack : table) {
        if (pack->IsLoad() || std::ranges::find(alwaysKept, pack->Setting.Number) != alwaysKept.end()) {
            records.push_back(pack->Setting);
        }
    }
    return records;
}

// Rebuilds the three lists from the tables. Other fields of _settings, such as
// IsLoadingAllLevelPack, go back into the save as they were loaded.
void LevelPacksAddressablesCollector::SaveSettings() {
    _settings.PackSettings = GetStoredRecords(_simple.Packs, _ignoreRemovePack);
    _settings.Strike5PackSettings = GetStoredRecords(_strike5.Packs, {});
    _settings.HalloweenPackSettings = GetStoredRecords(_halloween.Packs, {});
    if (ISaveStorage* storage = FindActiveStorage()) {
        storage->SetPackAddressablesCollectorSettings(_settings);
    }
    _saveManager->Save(false);
}

std::map<std::string, std::string> LevelPacksAddressablesCollector::GetLastLoadInfo() {
    return {{"url", _lastLoadUrl}, {"error", _lastLoadError}};
}

// Loading figures

std::vector<const AddressablesLevelPack*> LevelPacksAddressablesCollector::GetLoadingPacks() {
    std::vector<const AddressablesLevelPack*> loading;
    for (const Kind* kind : {&_simple, &_strike5, &_halloween}) {
        for (const auto& pack : kind->Packs) {
            if (pack->IsLoading()) {
                loading.push_back(pack.get());
            }
        }
    }
    return loading;
}

bool LevelPacksAddressablesCollector::IsLoadingLevelPack() {
    return !GetLoadingPacks().empty();
}

float LevelPacksAddressablesCollector::GetDownloadProgress() {
    const std::vector<const AddressablesLevelPack*> loading = GetLoadingPacks();
    // Guards the division below, which would otherwise divide by zero.
    if (loading.empty()) {
        return 0;
    }
    float progress = 0;
    for (const AddressablesLevelPack* pack : loading) {
        progress += pack->GetDownloadProgress();
    }
    // Plain mean, not weighted by size: packs at 0.5 and 0.25 give 0.375. A finished pack leaves
    // the list, so the figure can fall: with packs at 0.9 and 0.3 it goes from 0.6 to 0.3 when the
    // first is done.
    return progress / static_cast<float>(loading.size());
}

float LevelPacksAddressablesCollector::GetDownloadSize() {
    float size = 0;
    for (const AddressablesLevelPack* pack : GetLoadingPacks()) {
        size += pack->GetDownloadSize();
    }
    return size;
}

// The time of the first loading pack, not a sum. While a simple pack loads, its time hides that of
// the other kinds.
double LevelPacksAddressablesCollector::GetPackDownloadTime() {
    const std::vector<const AddressablesLevelPack*> loading = GetLoadingPacks();
    return loading.empty() ? 0 : loading.front()->GetPackDownloadTime();
}

// Looks at the simple packs alone, so a strike or halloween download does not make it true.
bool LevelPacksAddressablesCollector::IsLoadingCurrentLevelPack(int level) {
    const int number = GetLevelPackNumber(_simple, level);
    const auto pack = number > 0 ? FindPack(_simple.Packs, number) : nullptr;
    return pack && pack->IsLoading();
}

// Level settings and comics

void LevelPacksAddressablesCollector::GetLevelSettings(int level, GameLevelGroup levelGroup,
                                                       ILevelSettingsProvider::Callback callback) {
    _addressableManager->GetAddressables()
        .Then(this,
              [this, level, levelGroup, callback] {
                  // Asked when the addressables are ready and not at the time of the call, so a
                  // pack that finished meanwhile counts.
                  if (!IsLoadedLevelPackForLevel(level, EPackType::Simple)) {
                      callback(nullptr);
                      return;
                  }
                  RequestLevelSettings(level, levelGroup, "", callback);
              })
        .Catch([](const std::exception& error) { Log::Trace(GameLogTag::LevelPack, error.what()); });
}

// Goes to the lookup without first asking whether a pack is loaded, unlike GetLevelSettings. The
// halloween variant does the same.
void LevelPacksAddressablesCollector::GetStrikeLevelSettings(int level, GameLevelGroup levelGroup,
                                                             ILevelSettingsProvider::Callback callback) {
    _addressableManager->GetAddressables()
        .Then(this,
              [this, level, levelGroup, callback] {
                  RequestLevelSettings(level, levelGroup, LevelSettingsLookup::StrikePrefix, callback);
              })
        .Catch([](const std::exception& error) { Log::Trace(GameLogTag::LevelPack, error.what()); });
}

void LevelPacksAddressablesCollector::GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup,
                                                                ILevelSettingsProvider::Callback callback) {
    _addressableManager->GetAddressables()
        .Then(this,
              [this, level, levelGroup, callback] {
                  RequestLevelSettings(level, levelGroup, LevelSettingsLookup::HalloweenPrefix, callback);
              })
        .Catch([](const std::exception& error) { Log::Trace(GameLogTag::LevelPack, error.what()); });
}

void LevelPacksAddressablesCollector::RequestLevelSettings(int level, GameLevelGroup levelGroup, std::string prefix,
                                                           ILevelSettingsProvider::Callback callback) {
    _asyncManager->StartRoutine(
        _levelSettingsLookup
            .Find(
                std::move(prefix), level, levelGroup, [this] { return _isDisposed; }, std::move(callback))
            .EndsWith(this));
}

void LevelPacksAddressablesCollector::GetComicsForNameAsync(const std::string& /*comics*/,
                                                            IComicsProvider::Callback callback) {
    // Answered like a level's comics, so that nobody waits for a picture that cannot come.
    callback(nullptr);
}

void LevelPacksAddressablesCollector::GetComicsForLevelAsync(int /*level*/, IComicsProvider::Callback callback) {
    callback(nullptr);
}

}  // namespace Game
