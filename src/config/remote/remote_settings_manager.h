#pragma once

#include <functional>

#include "config/remote/remote_chest_settings.h"
#include "config/remote/remote_common_settings.h"
#include "config/remote/remote_currency_settings.h"
#include "config/remote/remote_level_settings_pack.h"
#include "config/remote/remote_no_ads_settings.h"
#include "config/remote/remote_price_settings.h"
#include "config/remote/remote_rate_settings.h"
#include "config/remote/remote_settings_signals.h"
#include "config/remote/remote_store_settings.h"
#include "config/remote/remote_ua_balance_settings.h"
#include "config/version/groups.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class AnalyticsUserProperties;
class AsyncManager;
class AvailableConfigsManager;
class CacheableDownloadHandler;
class ISaveManager;
class NetworkManager;
class PatchCopy;

/// Keeps balance, chests, the store, prices, the rate prompt, common switches, currency rates and the no-ads offer
/// outside the build. The patches come from the content network when the config index lists them, most of them once
/// per level group, and the last good copy of most is kept on the device and applied at the start of every pass, so
/// that the game never waits for a download. Every reading answers the caller's default while its patch is absent.
///
///     const int time = _remoteSettingsManager->GetLevelChallengeTime(level, settings.ChallengeTime, type);
class RemoteSettingsManager final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr const char* StorePatchFileName = "patch_store.json";
    static constexpr const char* LevelPatchFileName = "patch_level.json";
    static constexpr const char* Strike5FileName = "patch_strike5.json";
    static constexpr const char* HalloweenFileName = "patch_halloween.json";
    static constexpr const char* ChestPatchFileName = "patch_chest_v2.json";
    static constexpr const char* RatePatchFileName = "patch_rate_v2.json";
    static constexpr const char* PricePatchFileName = "patch_price.json";
    static constexpr const char* CommonSettingsName = "common_settings.json";
    static constexpr const char* CurrencySettingsName = "floatrates_usd.json";
    static constexpr const char* UaBalanceSettingsName = "ua_balance.json";
    static constexpr const char* NoAdsSettingsName = "noads.json";

    /// "patch_store.json" of group C is "patch_storeC.json".
    static std::string GetPatchFileWithLevelGroup(std::string_view fileName, GameLevelGroup group);

    void Initialize() override;
    void Dispose() override;
    /// Forgets the patches of the old group and loads those of the new one.
    void OnLevelGroupChanged(const LevelGroupChangedSignal& signal);

    // Versions and file names, for analytics and support. "a" and "none" stand for a patch that is absent.

    /// The first present of store, chest, price, level and rate.
    std::string GetVersion() const;
    std::string GetRemoteStoreVersion() const;
    std::string GetRemoteChestVersion() const;
    std::string GetRemotePriceVersion() const;
    std::string GetRemoteLevelVersion() const;
    std::string GetRemoteRateVersion() const;
    /// The group's file of the first present patch, in the order of `GetVersion`.
    std::string GetConfigName();
    std::string GetStoreConfigName();
    std::string GetChestConfigName();
    std::string GetPriceConfigName();
    std::string GetLevelConfigName();
    std::string GetRateConfigName();
    /// These restore the pack from its device copy when it is absent; empty without one.
    std::string GetStrike5PatchVersion();
    std::string GetHalloweenPatchVersion();

    // Level balance. `Current` and `Random` levels read the level pack, `Strike5` and `Halloween` their own.

    std::vector<int> GetLevelFullTime(int level, std::vector<int> defaultValue, ELevelType levelType) const;
    int GetLevelChallengeTime(int level, int defaultValue, ELevelType levelType) const;
    int GetLevelDifficulty(int level, int defaultValue, ELevelType levelType) const;
    std::vector<int> GetWinChestStarCapacities(int level, std::vector<int> defaultValue, ELevelType levelType) const;
    /// The last capacity for an index past the end.
    int GetWinChestStarCapacity(int level, int starIndex, int defaultValue, ELevelType levelType) const;
    std::vector<std::string> GetLevelGoals(int level, std::vector<std::string> defaultValue,
                                           ELevelType levelType) const;
    ResourceStacks GetLevelResourcesOnStart(int level, ResourceStacks defaultValue, ELevelType levelType) const;

    // Chests. Ask the check first: a getter without a chest patch answers nothing.

    bool IsLevelChestSetsAvailable() const;
    bool IsStarChestSetsAvailable() const;
    bool IsAdChestSetsAvailable() const;
    bool IsSuperAdChestSetsAvailable() const;
    bool IsEventChestSetsAvailable() const;
    bool IsResourcesChestSetAvailable() const;
    bool IsRewardForDayAvailable(EDay day) const;
    std::vector<ChestSetContainer> GetLevelChestSets() const;
    std::vector<ChestSetContainer> GetStarChestSets() const;
    std::vector<ChestSetContainer> GetAdChestSets() const;
    std::vector<ChestSetContainer> GetSuperAdChestSets() const;
    std::vector<EventChestSetContainer> GetEventChestSets() const;
    std::vector<ChestSet> GetResourcesChestSet() const;
    std::vector<ChestSet> GetRewardForDaySets(EDay day) const;

    // Store, prices, rate prompt, common switches, currencies and the no-ads offer.

    bool IsStoreExists() const { return _remoteStoreSettings.has_value(); }
    const std::optional<RemoteStoreSettings>& GetRemoteStoreSettings() const { return _remoteStoreSettings; }
    bool IsPriceExists(const std::string& productId) const;
    int GetProductPriceInCoins(const std::string& productId, int defaultValue) const;
    bool IsRemoteRateSettings() const { return _remoteRateSettings.has_value(); }
    const std::optional<RemoteRateSettings>& GetRemoteRateSettings() const { return _remoteRateSettings; }
    /// Switches off until a patch turns them on.
    const RemoteCommonSettings& GetCommonSettings();
    const std::optional<RemoteCurrencySettings>& GetCurrencySettings() const { return _remoteCurrencySettings; }
    const std::optional<RemoteNoAdsSettings>& GetRemoteNoAdsSettings() const { return _noAdsSettings; }

private:
    /// One request of a load pass: where it goes and what its answer does.
    struct PatchPass {
        std::string Address;
        std::string StartText;
        std::function<void(const std::string&)> OnText;
        std::function<void()> OnFailure;
        bool WaitsForAnswer = false;
    };

    using PassLoader = PatchPass (RemoteSettingsManager::*)();

    Routine Loading();
    Routine RunPass(PassLoader load);
    void FireAnswered(ERemoteSettingsType type);
    GameLevelGroup GetLevelGroup() const;
    std::string GetGroupAddress(std::string_view fileName) const;
    static std::string GetAddress(std::string_view fileName);

    // The passes, in the order in which a load pass runs them.
    PatchPass LoadUaBalanceSettingsFromServer();
    PatchPass LoadStoreFromServer();
    PatchPass LoadBalanceFromServer();
    PatchPass LoadStrike5BalanceFromServer();
    PatchPass LoadHalloweenBalanceFromServer();
    PatchPass LoadChestSettingsFromServer();
    PatchPass LoadRateSettingsFromServer();
    PatchPass LoadCommonSettingsFromServer();
    PatchPass LoadCurrencySettingsFromServer();
    PatchPass LoadNoAdsSettingsFromServer();

    struct LevelPackTexts {
        std::string Start;
        std::string Loaded;
        std::string Missing;
    };
    PatchPass LoadLevelPack(std::optional<RemoteLevelSettingsPack>& pack, std::string serverFile, std::string copyName,
                            LevelPackTexts texts, std::optional<ERemoteSettingsType> signal);

    std::optional<UaBalanceItem> ParseUaBalanceSettings(const std::string& text) const;
    std::string GetCampaign() const;
    void SaveUaBalance();

    // Device copies
    void RestoreCopies();
    void RestoreStore();
    void RestoreLevelPack(std::optional<RemoteLevelSettingsPack>& pack, std::string_view fileName);
    void RestoreChest();
    void RestoreRate();
    void RestoreCommon();
    static void DeleteCopy(const PatchCopy& copy);
    void RemoveLevelPack(std::optional<RemoteLevelSettingsPack>& pack, std::string_view fileName);
    template <class Record>
    void RemoveCopy(std::optional<Record>& record, const PatchCopy& copy, std::string_view removedText,
                    std::string_view missingText);

    const RemoteLevelSettingsPack* GetLevelSettingsPack(ELevelType levelType) const;
    const RemoteLevelSettings* FindLevel(int level, ELevelType levelType) const;
    /// The name of the first present patch among store, chest, price, level and rate, for the version and name.
    std::optional<std::string_view> GetFirstPresentPatch() const;
    std::string GetGroupFileName(std::string_view fileName);

    std::optional<RemoteStoreSettings> _remoteStoreSettings;
    std::optional<RemoteLevelSettingsPack> _remoteLevelSettingsPack;
    std::optional<RemoteLevelSettingsPack> _remoteStrike5SettingsPack;
    std::optional<RemoteLevelSettingsPack> _remoteHalloweenSettingsPack;
    std::optional<RemoteChestSettings> _remoteChestSettings;
    std::optional<RemoteRateSettings> _remoteRateSettings;
    std::optional<RemoteCommonSettings> _remoteCommonSettings;
    std::optional<RemoteCurrencySettings> _remoteCurrencySettings;
    std::optional<RemoteNoAdsSettings> _noAdsSettings;
    /// No pass downloads the price patch, so it stays absent.
    std::optional<RemotePriceSettings> _remotePriceSettings;
    std::optional<UaBalanceItem> _uaBalance;

    Inject<NetworkManager> _networkManager;
    Inject<AvailableConfigsManager> _availableConfigsManager;
    Inject<ISaveManager> _saveManager;
    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
    Inject<CacheableDownloadHandler> _cacheableDownloadHandler;
    InjectOptional<AnalyticsUserProperties> _analyticsUserProperties;
};

}  // namespace Game
