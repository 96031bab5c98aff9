/*
 * Holds the save in memory as one common container and a list of profiles, and mirrors both to
 * entries of `Preferences`. `Construct` fills them from the store, callers change them through
 * `GetActiveStorage` and `GetCommonStorage`, and `SaveImpl` writes everything back, at once or on
 * the next `LateTick`. A save from elsewhere goes through the store too: `AcceptSaveData` writes
 * it there as the only profile and then reloads. `_active` points into `_profiles`, a `std::list`
 * whose nodes keep their address while others come and go, so code that drops the active node must
 * also reset the pointer.
 */
#include "save/preferences_save_manager.h"

#include "analytics/analytics_signals.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/files.h"
#include "engine/data/guid.h"
#include "engine/data/strings.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "level/settings/level_settings_signals.h"
#include "save/legacy/serializable_preferences.h"
#include "save/save_signals.h"
#include "services/backend/backend_client.h"

namespace Game {

namespace {

using SaveNames = PreferencesSaveManager::Settings;

constexpr SaveKey<std::string> ActiveStorageIdKey{"active_storage_id"};

SaveStorageReference DefaultProfileReference() {
    return {std::string(SaveNames::StorageDisplayName), std::string(SaveNames::StorageFileName)};
}

std::string ReadSaveChannel() {
    return ToLower(Preferences::GetString("save_channel"));
}

/// Text that is not plain JSON could hide a password anywhere, so it is shown only when it cannot be a container.
std::string WithoutPassword(const std::string& text) {
    constexpr std::string_view Mask = "***";
    const std::string_view key = SaveKeys::UserPassword.Name;
    // Only a password at the top level is masked by itself. JSON without one there falls through
    // to the text search below, so the key's name deeper inside masks the whole text.
    if (std::optional<Json> json = Json::TryParse(text); json && json->Contains(key)) {
        json->Set(key, Mask);
        return json->ToString();
    }
    constexpr std::string_view BinaryContainerStart = "AAEAAAD";
    return Contains(text, key) || Trim(text).starts_with(BinaryContainerStart) ? std::string(Mask) : text;
}

}  // namespace

// Without an instance

PreferencesTextSaveStorage PreferencesSaveManager::LoadContainerFromString(std::string_view text) {
    return PreferencesTextSaveStorage::TryLoad(text).value_or(PreferencesTextSaveStorage());
}

PreferencesTextSaveStorage PreferencesSaveManager::LoadContainerFromPrefs(std::string_view name) {
    return TryLoadContainerFromPrefs(name).value_or(PreferencesTextSaveStorage());
}

std::optional<PreferencesTextSaveStorage> PreferencesSaveManager::TryLoadContainerFromPrefs(std::string_view name) {
    const std::string text = Preferences::GetString(name);
    std::optional<PreferencesTextSaveStorage> storage = PreferencesTextSaveStorage::TryLoad(text);
    if (!storage) {
        KeepUnreadableEntry(name, text);
    }
    return storage;
}

void PreferencesSaveManager::KeepUnreadableEntry(std::string_view name, const std::string& text) {
    // The next save writes a new container over the entry; the old text stays beside it for whoever can mend it.
    std::string aside;
    // The empty name forces the first pass; after that the loop runs until a name is free. If
    // "Profile.damaged-1" holds other text, "Profile.damaged-2" is tried next. An entry with the
    // same text ends the search, so reading one damaged entry again and again adds no further
    // copies.
    for (int number = 1; aside.empty() || Preferences::HasKey(aside); ++number) {
        aside = Format("{0}.damaged-{1}", name, number);
        if (Preferences::HasKey(aside) && Preferences::GetString(aside) == text) {
            return;
        }
    }
    Preferences::SetString(aside, text);
    // Flushed here, so that the copy does not depend on a later save to become durable.
    Preferences::Flush();
    Log::TraceErrorFormat(GameLogTag::Save,
                          "The save entry {0} cannot be read. It was kept as {1}, and a new one takes its place.", name,
                          aside);
}

void PreferencesSaveManager::SaveContainerToPrefs(const ISaveStorage& container, std::string_view name) {
    Log::TraceFormat(GameLogTag::Save, "Save container to pref: {0}", name);
    Preferences::SetString(name, container.GetJson());
}

// Works on the store alone. A running manager still holds its old profiles and would write them
// back on its next save, so it has to call `Reload` afterwards, as `AcceptSaveData` does.
void PreferencesSaveManager::StoreAsOnlyProfile(std::string profileText) {
    PreferencesTextSaveStorage common;
    // The new common container holds nothing but this list. Without an active id in it,
    // `LoadContainers` stays with the first profile, which is this one.
    common.Write(ReferenceListKey, {DefaultProfileReference()});
    Preferences::SetString(Settings::PreferenceName, common.GetJson());
    Preferences::SetString(Settings::StorageDisplayName, std::move(profileText));
    Preferences::Flush();
}

Json PreferencesSaveManager::WithoutDottedKeys(const ISaveStorage& storage) {
    const Json original = Json::Parse(storage.GetJson());
    Json json = original;
    // The loop walks `original` while `json` changes, so removing and adding keys cannot disturb
    // the iteration. Only top-level keys are mended.
    for (const auto& [key, value] : original.Members()) {
        if (const std::string mended = Replace(key, ".", "_"); mended != key) {
            json.Remove(key);
            // With "a.b" = 1 and "a_b" = 2, "a.b" is dropped and "a_b" stays 2. With "a.b" alone,
            // its value moves to "a_b".
            if (!json.Contains(mended)) {
                json.Set(mended, value);
            }
        }
    }
    return json;
}

std::string PreferencesSaveManager::GetChannelEntryName() {
    const std::string channel = ReadSaveChannel();
    // The channel arrives in lower case, so "Beta" gives "save_data_beta".
    return channel.empty() ? "" : Format("{0}_{1}", Settings::PreferenceName, channel);
}

void PreferencesSaveManager::LogBackedUpSaveData() {
    for (const std::string& name : Split(Preferences::GetString("backup_prefs"), ';')) {
        Log::TraceFormat(GameLogTag::Save, "Backup: {0} = {1}", name, WithoutPassword(Preferences::GetString(name)));
    }
}

// Loading

void PreferencesSaveManager::Construct() {
    // A prepared save has already been through `AcceptSaveData`, and so through `LoadContainers`,
    // when `LoadDefaultSave` returns true. When it returns false, nothing has been changed yet and
    // the normal load follows.
    if (_useProjectConfig && Configs::Get().IsEditor && LoadDefaultSave()) {
        return;
    }
    LoadContainers();
    Log::TraceFormat(GameLogTag::Save, "Save loaded with progress: {0}", GetActiveStorage().GetCurrentLevel());
}

bool PreferencesSaveManager::LoadDefaultSave() {
    const std::string path = Runtime::Options().DataDirectory.string() + "/Game/DefaultData/Configs/save.json";
    Log::Trace(GameLogTag::Save, "Editor mode! Try load from path: " + path);
    const std::optional<std::string> text = TryReadFile(path);
    std::optional<PreferencesTextSaveStorage> prepared =
        text ? PreferencesTextSaveStorage::TryLoad(*text) : std::nullopt;
    if (!prepared) {
        Log::Trace(GameLogTag::Save, "Editor mode! Config not found on path: " + path);
        return false;
    }
    Log::Trace(GameLogTag::Save, "Editor mode! Config found on path: " + path);
    // A prepared save belongs to nobody: it plays as the player whom this device's backend client knows, if any.
    const Services::IBackendClient* client = BrainCloudInitializer::Wrapper;
    prepared->SetMyServerId(client ? client->GetStoredProfileId() : "");
    prepared->SetMyTeamServerId("");
    prepared->Remove(SaveKeys::MyTeamRole.Name);
    // `AcceptSaveData` takes the lives from the active profile, so the prepared save is made
    // active first and thereby keeps its own. This node lasts only until the `Reload` inside that
    // call.
    _active = &_profiles.emplace_back(DefaultProfileReference(), *prepared);
    // Must be set before `AcceptSaveData`, because `AnnounceAcceptedSave` reads it to hold back
    // `LevelProgressSignal`.
    _isDefaultSaveInUse = true;
    AcceptSaveData(prepared->GetJson());
    Log::TraceFormat(GameLogTag::Save, "Editor mode! Save loaded with progress: {0}",
                     GetActiveStorage().GetCurrentLevel());
    return true;
}

void PreferencesSaveManager::Reload() {
    // Clearing the list destroys the node that `_active` points to. References that callers got
    // from `GetActiveStorage` end here as well, and changes not yet saved are lost.
    _active = nullptr;
    _profiles.clear();
    LoadContainers();
}

void PreferencesSaveManager::LoadContainers() {
    _common = LoadCommonContainer();
    LoadProfiles();
    if (_profiles.empty()) {
        if (_common.Has(ReferenceListKey.Name)) {
            Log::TraceWarning(GameLogTag::Save, "PreferencesSaveManager: No containers found!");
        }
        // The list may be damaged while the profile is intact, and an empty one would be written over it.
        _profiles.emplace_back(DefaultProfileReference(), LoadContainerFromPrefs(Settings::StorageDisplayName));
    }
    // The first profile is the fallback: `SetActiveStorage` changes nothing when the stored id is
    // empty or unknown. The list has at least one profile by now, so `_active` is never null after
    // loading.
    _active = &_profiles.front();
    SetActiveStorage(_common.Read(ActiveStorageIdKey));
}

PreferencesTextSaveStorage PreferencesSaveManager::LoadCommonContainer() {
    std::string name(Settings::PreferenceName);
    // The channel's entry counts only while the main one is missing. `SaveImpl` writes to the main
    // name, so after the first save the channel is no longer consulted here.
    if (!Preferences::HasKey(name)) {
        name = GetChannelEntryName();
        if (name.empty()) {
            Log::Trace(GameLogTag::Save, "No save_channel found");
        }
        if (name.empty() || !Preferences::HasKey(name)) {
            Log::Trace(GameLogTag::Save, "Create new saves");
            return {};
        }
        Log::Trace(GameLogTag::Save, "saveName by channel is " + name);
    }
    Log::Trace(GameLogTag::Save, "Loading save: " + name);
    return LoadContainerFromPrefs(name);
}

void PreferencesSaveManager::LoadProfiles() {
    // `IsLoadable` looks at the profiles added so far, so the first of several references to one
    // entry wins. A skipped reference also leaves the stored list at the next save, which is
    // rebuilt from `_profiles`.
    for (const SaveStorageReference& reference : _common.Read(ReferenceListKey)) {
        if (IsLoadable(reference)) {
            Log::Trace(GameLogTag::Save, "Load storage: " + reference.DisplayName);
            _profiles.emplace_back(reference, LoadContainerFromPrefs(reference.DisplayName));
        }
    }
}

bool PreferencesSaveManager::IsLoadable(const SaveStorageReference& reference) const {
    // A second profile in the same entry would write its stale copy over the changes of the first.
    const bool isLoaded = std::ranges::any_of(
        _profiles, [&](const Profile& profile) { return profile.Reference.DisplayName == reference.DisplayName; });
    // A profile named "save_data" would share its entry with the common container, which
    // `SaveImpl` writes last and so over the profile.
    return !isLoaded && reference.DisplayName != Settings::PreferenceName && Preferences::HasKey(reference.DisplayName);
}

// Profiles

ISaveStorage& PreferencesSaveManager::GetActiveStorage() {
    if (!_active) {
        throw std::logic_error("PreferencesSaveManager: there is no active profile");
    }
    return _active->Storage;
}

SaveStorageReference PreferencesSaveManager::CreateStorage(const std::string& displayName) {
    return CreateStorage(displayName, Random::NewGuid().ToString());
}

SaveStorageReference PreferencesSaveManager::CreateStorage(const std::string& displayName,
                                                           const std::string& fileName) {
    // The new profile is empty and does not become active; it reaches the store with the next
    // save.
    return _profiles.emplace_back(SaveStorageReference{displayName, fileName}).Reference;
}

void PreferencesSaveManager::RemoveStorage(const std::string& fileName) {
    const Profile* removed = FindProfile(fileName);
    // Has to be worked out before the removal, after which `_active` may dangle. For an unknown
    // name `removed` is null, no address matches it, and the list stays as it is.
    const bool wasActive = _active && _active->Reference.FileName == fileName;
    _profiles.remove_if([removed](const Profile& profile) { return &profile == removed; });
    if (wasActive) {
        // Removing the last profile leaves no active one, and `GetActiveStorage` throws until
        // another is set.
        _active = _profiles.empty() ? nullptr : &_profiles.front();
    }
}

void PreferencesSaveManager::SetActiveStorage(const std::string& fileName) {
    if (Profile* profile = FindProfile(fileName)) {
        _active = profile;
    }
}

std::optional<SaveStorageReference> PreferencesSaveManager::GetActiveStorageReference() const {
    return _active ? std::optional(_active->Reference) : std::nullopt;
}

std::vector<SaveStorageReference> PreferencesSaveManager::GetAvailableStorageReferences() const {
    std::vector<SaveStorageReference> references;
    for (const Profile& profile : _profiles) {
        references.push_back(profile.Reference);
    }
    return references;
}

PreferencesSaveManager::Profile* PreferencesSaveManager::FindProfile(std::string_view fileName) {
    const auto found =
        std::ranges::find_if(_profiles, [&](const Profile& profile) { return profile.Reference.FileName == fileName; });
    return found == _profiles.end() ? nullptr : &*found;
}

std::string PreferencesSaveManager::GetSerializablePreferencesAsBytes() const {
    SerializablePreferences preferences;
    for (const Profile& profile : _profiles) {
        // Takes the text from the store, not from memory, so changes since the last `SaveImpl` are
        // not in the result.
        preferences.AddValue(profile.Reference.DisplayName, Preferences::GetString(profile.Reference.DisplayName));
    }
    return preferences.AsBytes();
}

std::string PreferencesSaveManager::GetSaveChannel() const {
    return ReadSaveChannel();
}

// A save from elsewhere

std::string PreferencesSaveManager::ValidateSaveData(const ISaveStorage& storage) const {
    return WithoutDottedKeys(storage).ToString();
}

bool PreferencesSaveManager::AcceptSaveData(std::string_view data) {
    // Parsed before anything is touched, so unreadable data leaves both the store and the loaded
    // profiles unchanged.
    std::optional<PreferencesTextSaveStorage> incoming = PreferencesTextSaveStorage::TryLoad(data);
    if (!incoming) {
        return false;
    }
    // With every profile removed, there are no local lives to keep.
    if (_active) {
        const std::string_view livesKey = SaveKeys::EnergyManagerSettings.Name;
        incoming->Set(livesKey, _active->Storage.Get<std::optional<std::string>>(livesKey));
    }
    Log::Trace(GameLogTag::Save, "Accept new save_data: " + incoming->GetMyServerId());
    StoreAsOnlyProfile(ValidateSaveData(*incoming));
    Reload();
    // These two follow `Reload` because it replaces the storage objects; set earlier on the old
    // profile, the values would be lost.
    GetActiveStorage().SetLatestRewardVersion(_gameVersion->Version);
    GetActiveStorage().SetNeedUpdate(false);
    AnnounceAcceptedSave();
    return true;
}

void PreferencesSaveManager::AnnounceAcceptedSave() {
    // Goes out first, so listeners can drop what they took from the old save before the level
    // signals arrive. The level is read afterwards and is the same in each signal.
    _signalBus->Fire<SaveReloadSignal>();
    const int level = GetActiveStorage().GetCurrentLevel();
    Log::TraceFormat(GameLogTag::Save, "New level: {0}", level);
    _signalBus->Fire(LevelSettingsUpdatedSignal{level});
    _signalBus->Fire(AnalyticsLevelProgressSignal{level});
    if (!_isDefaultSaveInUse) {
        _signalBus->Fire(LevelProgressSignal{level});
    }
}

// Writing

void PreferencesSaveManager::Save(bool forceNow) {
    if (forceNow) {
        SaveImpl();
    } else {
        // Several requests before the next `LateTick` lead to a single write.
        _isWriteRequested = true;
    }
}

void PreferencesSaveManager::LateTick() {
    if (_isWriteRequested) {
        SaveImpl();
    }
}

void PreferencesSaveManager::SaveImpl() {
    // Fired before anything is turned into text, so that what listeners put into the containers is
    // still part of this write. The second pointer is null when there is no active profile.
    _signalBus->Fire(SaveSignal{&_common, _active ? &_active->Storage : nullptr});
    // The list and the active id are rebuilt from memory on each save, so created and removed
    // profiles show up in the store only from here on.
    _common.Write(ReferenceListKey, GetAvailableStorageReferences());
    _common.Write(ActiveStorageIdKey, _active ? _active->Reference.FileName : "");
    for (const Profile& profile : _profiles) {
        SaveContainerToPrefs(profile.Storage, profile.Reference.DisplayName);
    }
    SaveContainerToPrefs(_common, Settings::PreferenceName);
    const bool isWritten = Preferences::Flush();
    if (!isWritten) {
        // A failed flush is announced before `PostSaveSignal`, which is sent in both cases and
        // carries the outcome.
        _signalBus->Fire(SaveFailedSignal{Preferences::GetProblem().value_or(StorageProblem::Failed)});
    }
    _signalBus->Fire(PostSaveSignal{isWritten});
    _isWriteRequested = false;
}

}  // namespace Game
