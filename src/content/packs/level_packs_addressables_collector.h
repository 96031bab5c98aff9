#pragma once

#include "content/levels/level_settings_lookup.h"
#include "content/packs/addressables_halloween_level_pack.h"
#include "content/packs/addressables_strike5_level_pack.h"
#include "content/packs/pack_collector_settings.h"
#include "content/packs/pack_interfaces.h"
#include "content/packs/pack_load_state.h"

namespace Game {

class AddressableManager;
class AsyncManager;
class ISaveManager;
class ISaveStorage;

/// Knows which downloadable level packs the player has, which pack holds a level, when a pack must be downloaded and
/// how far the downloads have come, and keeps the list of packs in the active save so that the next run loads them
/// from the device. It also finds the levels' settings records in the packs.
class LevelPacksAddressablesCollector final : public Service,
                                              public IPackCollector,
                                              public ILoader,
                                              public ILevelSettingsProvider,
                                              public IComicsProvider,
                                              public IInitializable,
                                              public IDisposable {
public:
    using Settings = PackCollectorSettings;

    // IPackCollector
    bool IsLoadedCurrentLevelPack(EPackType packType) override;
    ECheckingPackState TryLoadNextLevelPack(EPackType packType) override;
    ECheckingPackState TryLoadLevelPack(int level, EPackType packType) override;
    bool IsLoadedAllLevelPacks() override;
    bool IsLoadingAllLevelPacks() override;
    void LoadAllLevelPacks() override;
    void SaveSettings() override;
    bool IsLoadedLevelPackForLevel(int level, EPackType packType) override;
    /// Nothing to do: the packs stay in the content cache, which the next download of a new pack clears.
    void RemoveAllPack() override {}
    std::map<std::string, std::string> GetLastLoadInfo() override;

    // ILoader, over the packs of every kind that are loading
    float GetDownloadProgress() override;
    float GetDownloadSize() override;
    bool IsLoadingLevelPack() override;
    bool IsLoadingCurrentLevelPack(int level) override;
    double GetPackDownloadTime() override;

    // ILevelSettingsProvider: each answers once, with null when the level has no settings on the device
    void GetLevelSettings(int level, GameLevelGroup levelGroup, ILevelSettingsProvider::Callback callback) override;
    void GetStrikeLevelSettings(int level, GameLevelGroup levelGroup,
                                ILevelSettingsProvider::Callback callback) override;
    void GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup,
                                   ILevelSettingsProvider::Callback callback) override;

    // IComicsProvider: the packs bring no comic pictures, so both answer none at once
    void GetComicsForNameAsync(const std::string& comics, IComicsProvider::Callback callback) override;
    void GetComicsForLevelAsync(int level, IComicsProvider::Callback callback) override;

    void Initialize() override;
    /// Requests still running end without calling back.
    void Dispose() override;

private:
    using PackTable = std::vector<std::shared_ptr<AddressablesLevelPack>>;

    /// What differs between the kinds of packs.
    struct Kind {
        EPackType Type;
        int Count;
        int Length;
        PackTable Packs;
    };

    /// The simple kind for any value that is not one of the three.
    Kind& GetKind(EPackType packType);
    static bool IsKnown(EPackType packType);
    std::shared_ptr<AddressablesLevelPack> CreatePack(EPackType packType, int number, const std::string& version);
    static std::shared_ptr<AddressablesLevelPack> FindPack(const PackTable& table, int number);
    static int GetLevelPackNumber(const Kind& kind, int level);
    int GetLevelCounter(EPackType packType);
    ISaveStorage* FindActiveStorage();

    void LoadLocalPacks();
    void LoadLocalPacksOf(EPackType packType, std::vector<AddressablesLevelPack::Settings>& entries,
                          std::string_view title, int target);
    void Sort(std::vector<AddressablesLevelPack::Settings>& entries, int target) const;
    void DropPacks();
    ECheckingPackState CheckLevelPack(int level, EPackType packType);
    void LoadPack(int number, EPackType packType);
    void ClearOldPacks(EPackType packType, const std::function<void()>& endAction);
    void CheckPackLoadState();
    static std::vector<AddressablesLevelPack::Settings> GetStoredRecords(const PackTable& table,
                                                                         const std::vector<int>& alwaysKept);
    std::vector<const AddressablesLevelPack*> GetLoadingPacks();

    void RequestLevelSettings(int level, GameLevelGroup levelGroup, std::string prefix,
                              ILevelSettingsProvider::Callback callback);

    Kind _simple{EPackType::Simple, 0, 0, {}};
    Kind _strike5{EPackType::Strike5, 0, 0, {}};
    Kind _halloween{EPackType::Halloween, 0, 0, {}};
    /// Simple packs that stay in the stored list even while they are not on the device: the one that ships.
    const std::vector<int> _ignoreRemovePack{1};
    Settings _settings;
    std::string _lastLoadUrl;
    std::string _lastLoadError;
    EPackLoadState _loadState = EPackLoadState::Complete;
    bool _isDisposed = false;
    LevelSettingsLookup _levelSettingsLookup;

    Inject<AddressablesLevelPack::Factory> _packFactory;
    Inject<AddressablesStrike5LevelPack::Factory> _strike5PackFactory;
    Inject<AddressablesHalloweenLevelPack::Factory> _halloweenPackFactory;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<int> _countPack{"CountPack"};
    Inject<int> _lengthPack{"LengthPack"};
    Inject<int> _strike5CountPack{"Strike5CountPack"};
    Inject<int> _strike5LengthPack{"Strike5LengthPack"};
    Inject<int> _halloweenCountPack{"HalloweenCountPack"};
    Inject<int> _halloweenLengthPack{"HalloweenLengthPack"};
    Inject<AsyncManager> _asyncManager;
    Inject<AddressableManager> _addressableManager;
};

}  // namespace Game
