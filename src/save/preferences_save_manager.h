#pragma once

#include <list>

#include "save/save_manager.h"
#include "save/storage/preferences_text_save_storage.h"

namespace Game {

struct GameVersion;

/// Keeps the save in the preferences store: one entry per profile, and a common one that lists them.
class PreferencesSaveManager final : public Service, public ISaveManager, public ILateTickable, public IDisposable {
public:
    struct Settings {
        static constexpr std::string_view PreferenceName = "save_data";
        static constexpr std::string_view StorageDisplayName = "Profile";
        static constexpr std::string_view StorageFileName = "Profile.dat";
    };

    static constexpr SaveKey<std::vector<SaveStorageReference>> ReferenceListKey{"reference_list"};

    /// With `useProjectConfig`, a run in the editor starts from a prepared save file when there is one.
    explicit PreferencesSaveManager(bool useProjectConfig) : _useProjectConfig(useProjectConfig) {}

    // These also serve start-up, before any container exists.

    /// Never fails: unreadable text is logged and gives an empty container. `TryLoad` tells the two apart.
    static PreferencesTextSaveStorage LoadContainerFromString(std::string_view text);
    /// An entry that cannot be read is kept under another name, "Profile.damaged-1" and so on, and reads as empty.
    static PreferencesTextSaveStorage LoadContainerFromPrefs(std::string_view name);
    /// The same, but nothing for an entry that cannot be read.
    static std::optional<PreferencesTextSaveStorage> TryLoadContainerFromPrefs(std::string_view name);
    static void SaveContainerToPrefs(const ISaveStorage& container, std::string_view name);
    /// Makes the text the one profile in the store, durably.
    static void StoreAsOnlyProfile(std::string profileText);
    /// The container as a JSON object, with '_' for every '.' in its keys; where both forms exist, the '_' one stays.
    static Json WithoutDottedKeys(const ISaveStorage& storage);
    /// The entry in which an earlier version kept the common container; empty when there is no channel.
    static std::string GetChannelEntryName();
    /// For diagnosis: logs the entries that "backup_prefs" lists, without passwords.
    static void LogBackedUpSaveData();

    ISaveStorage& GetActiveStorage() override;
    ISaveStorage& GetCommonStorage() override { return _common; }
    void Save(bool forceNow = false) override;
    void Reload() override;
    bool AcceptSaveData(std::string_view data) override;
    std::string ValidateSaveData(const ISaveStorage& storage) const override;

    SaveStorageReference CreateStorage(const std::string& displayName) override;
    SaveStorageReference CreateStorage(const std::string& displayName, const std::string& fileName) override;
    void RemoveStorage(const std::string& fileName) override;
    void SetActiveStorage(const std::string& fileName) override;
    std::optional<SaveStorageReference> GetActiveStorageReference() const override;
    std::vector<SaveStorageReference> GetAvailableStorageReferences() const override;

    std::string GetSerializablePreferencesAsBytes() const override;
    std::string GetSaveChannel() const override;

    void LateTick() override;
    void Dispose() override { SaveImpl(); }

private:
    static void KeepUnreadableEntry(std::string_view name, const std::string& text);

    struct Profile {
        SaveStorageReference Reference;
        PreferencesTextSaveStorage Storage;
    };

    void Construct() override;
    bool LoadDefaultSave();
    void LoadContainers();
    static PreferencesTextSaveStorage LoadCommonContainer();
    void LoadProfiles();
    bool IsLoadable(const SaveStorageReference& reference) const;
    Profile* FindProfile(std::string_view fileName);
    void AnnounceAcceptedSave();
    void SaveImpl();

    bool _useProjectConfig;
    bool _isDefaultSaveInUse = false;
    bool _isWriteRequested = false;
    PreferencesTextSaveStorage _common;
    std::list<Profile> _profiles;
    Profile* _active = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<GameVersion> _gameVersion;
};

}  // namespace Game
