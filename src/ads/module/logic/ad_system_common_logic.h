#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/module/config/ad_config.h"
#include "ads/module/state/ad_system_global_state.h"

namespace Torvane {

class AdCommonSettings;
class AdSystemGlobalStateManager;
class AdSystemResourceManager;
class AdSystemSettings;
class IAdUnitState;
struct AdSystemRuntimeStateHolder;

/// The rules of the module's own ads of one kind: the counts of its history, its limits, whose turn the next ad is,
/// and which of its ads comes next: the least watched this week among those that are valid and ready. `T` is the
/// kind's creative record; the two kinds supply where their history, rules and creatives live.
template <class T>
class AdSystemCommonLogic {
public:
    AdSystemCommonLogic(const AdCommonSettings& commonSettings, const AdSystemSettings& systemSettings,
                        AdSystemGlobalStateManager& globalStateManager, AdSystemResourceManager& resourceManager,
                        AdSystemRuntimeStateHolder& holder);
    virtual ~AdSystemCommonLogic() = default;

    // What each kind supplies
    virtual AdHistory& History() const = 0;
    virtual const AdCommonRules& AdRules() const = 0;
    virtual std::map<std::string, bool>& AdConfigsState() const = 0;
    /// None, logged, when the ad's files cannot be loaded.
    virtual std::shared_ptr<IAdUnitState> CreateAdUnitFromConfig(const T* adConfig, const std::string& placementName,
                                                                 bool useFallbackConfigVersion) = 0;
    virtual const std::vector<T>& GetAdConfigs(bool useFallbackConfig) const = 0;
    /// Whether the ad's remote files are ready.
    virtual bool ValidateAdConfig(const T& config) = 0;
    /// The class name in log lines.
    virtual const char* LogicName() const = 0;

    // Counts
    int InternalCurrentDayWatchCount() const;
    int InternalCurrentWeekWatchCount() const;
    /// Online internal watches, earlier days' included.
    int InternalWatchCount() const;
    int InternalWatchOfflineCount() const;
    int ThirdPartyWatchCount() const;
    int GetCurrentDayAdWatchCountByPlacement(const std::string& placementName) const;
    int GetCurrentDayAdWatchCountById(const std::string& id) const;
    /// Today's watches count twice here, as the week list holds them too.
    int GetCurrentWeekAdWatchCountById(const std::string& id) const;

    /// The history of both kinds; the host may replace it at any time, so it is read anew at every use.
    AdSystemGlobalState& GlobalState() const;

    // Rules
    bool IsPlayerPayer() const;
    const AdRulesShowSettings& ShowSettings() const;
    bool IsInternalAdWatchLimitReached() const;
    /// Whether enough of the host's ads came since the last own one today.
    bool ShouldShowAdBasedOnHistory() const;

    // Choice
    std::vector<T>& GetAllMatchingAds(std::vector<T>& container, bool useFallbackConfig);
    /// The least watched matching ad, or none.
    const T* TryGetMatchingAds(bool useFallbackConfig);
    /// The earliest of the least watched this week; 0 for none.
    size_t GetLessWatchedAdIndex(const std::vector<T>& allMatchingAds, std::vector<int>& watchCountContainer) const;
    std::shared_ptr<IAdUnitState> CreateAdUnitForPlacement(const std::string& placementName, bool useFallbackConfig);
    /// Whether the choice would pick this ad now, without touching the shared caches.
    bool ShouldBeNext(const std::string& id);

    // History
    /// Callers roll the history over first.
    void TrackAdWatched(const std::string& id, const std::string& placementName, bool isThirdParty,
                        bool isOfflineWatch);
    void FlushDailyHistory();
    void FlushWeeklyHistory();

protected:
    const AdCommonSettings& CommonSettings;
    const AdSystemSettings& SystemSettings;
    AdSystemGlobalStateManager& GlobalStateManager;
    AdSystemResourceManager& ResourceManager;
    AdSystemRuntimeStateHolder& Holder;
    /// Reused by every search.
    std::vector<T> AllMatchingAdsCache;
    std::vector<int> WatchCountCache;
};

}  // namespace Torvane
