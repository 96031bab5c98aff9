/*
 * Decides, for one kind of ad, whether the module's own ad may come next and which one it is, from
 * a history of watches. A watch is added to both a day list and a week list. The daily flush folds
 * the day list into running totals, and the weekly flush just empties the week list. Limits and
 * turns read these lists, while the choice filters the creatives and takes the one with the lowest
 * watch score. Derived classes supply the history, rules and creatives through virtual methods.
 */
#include "ads/module/logic/ad_system_common_logic.h"

#include <algorithm>

#include "ads/common/ad_common_settings.h"
#include "ads/module/ad_system_settings.h"
#include "ads/module/state/ad_system_global_state_manager.h"
#include "ads/module/state/ad_system_runtime_state.h"
#include "ads/module/state/ad_unit_state.h"

namespace Torvane {

namespace {

int CountEntries(const std::vector<DailyHistoryEntry>& entries, auto predicate) {
    return static_cast<int>(std::ranges::count_if(entries, predicate));
}

// Offline watches of own ads count as internal here, so they use up the limits too;
// `InternalWatchCount` leaves them out.
bool IsInternal(const DailyHistoryEntry& entry) {
    return !entry.IsThirdParty;
}

}  // namespace

// Only references are kept, so all five objects must outlive the logic.
template <class T>
AdSystemCommonLogic<T>::AdSystemCommonLogic(const AdCommonSettings& commonSettings,
                                            const AdSystemSettings& systemSettings,
                                            AdSystemGlobalStateManager& globalStateManager,
                                            AdSystemResourceManager& resourceManager,
                                            AdSystemRuntimeStateHolder& holder)
    : CommonSettings(commonSettings),
      SystemSettings(systemSettings),
      GlobalStateManager(globalStateManager),
      ResourceManager(resourceManager),
      Holder(holder) {}

// Counts

template <class T>
int AdSystemCommonLogic<T>::InternalCurrentDayWatchCount() const {
    return CountEntries(History().CurrentDayEntries, IsInternal);
}

// The week list already holds today's watches, so the day list is not added: two own watches
// yesterday and one today give 3.
template <class T>
int AdSystemCommonLogic<T>::InternalCurrentWeekWatchCount() const {
    return CountEntries(History().CurrentWeekEntries, IsInternal);
}

// The total covers flushed days and the list covers the current one. With a total of 10 and one
// online, one offline and one third-party entry today, the result is 11. `FlushDailyHistory` then
// makes the total 11 and empties the list, so the answer stays the same.
template <class T>
int AdSystemCommonLogic<T>::InternalWatchCount() const {
    return History().TotalInternalCount + CountEntries(History().CurrentDayEntries, [](const DailyHistoryEntry& entry) {
               return !entry.IsThirdParty && !entry.IsOffline;
           });
}

template <class T>
int AdSystemCommonLogic<T>::InternalWatchOfflineCount() const {
    return History().TotalInternalOfflineCount +
           CountEntries(History().CurrentDayEntries,
                        [](const DailyHistoryEntry& entry) { return !entry.IsThirdParty && entry.IsOffline; });
}

template <class T>
int AdSystemCommonLogic<T>::ThirdPartyWatchCount() const {
    return History().TotalThirdPartyCount +
           CountEntries(History().CurrentDayEntries, [](const DailyHistoryEntry& entry) { return entry.IsThirdParty; });
}

// Third-party watches at the placement count as well as the module's own.
template <class T>
int AdSystemCommonLogic<T>::GetCurrentDayAdWatchCountByPlacement(const std::string& placementName) const {
    return CountEntries(History().CurrentDayEntries,
                        [&](const DailyHistoryEntry& entry) { return entry.Placement == placementName; });
}

template <class T>
int AdSystemCommonLogic<T>::GetCurrentDayAdWatchCountById(const std::string& id) const {
    return CountEntries(History().CurrentDayEntries, [&](const DailyHistoryEntry& entry) { return entry.Id == id; });
}

// Recent watches weigh more: an ad seen once today scores 2, one seen once earlier in the week
// scores 1, so the choice prefers the latter.
template <class T>
int AdSystemCommonLogic<T>::GetCurrentWeekAdWatchCountById(const std::string& id) const {
    return CountEntries(History().CurrentWeekEntries, [&](const DailyHistoryEntry& entry) { return entry.Id == id; }) +
           GetCurrentDayAdWatchCountById(id);
}

template <class T>
AdSystemGlobalState& AdSystemCommonLogic<T>::GlobalState() const {
    return GlobalStateManager.State();
}

// Rules

template <class T>
bool AdSystemCommonLogic<T>::IsPlayerPayer() const {
    // The first call only tests that a callback is set, since invoking an empty `std::function`
    // throws. Without one, the player counts as not paying.
    return SystemSettings.IsPlayerPayerCallback() && SystemSettings.IsPlayerPayerCallback()();
}

// Asked anew at each call, so a player who starts paying gets the other settings at the next
// check.
template <class T>
const AdRulesShowSettings& AdSystemCommonLogic<T>::ShowSettings() const {
    return IsPlayerPayer() ? AdRules().Paying : AdRules().Normal;
}

template <class T>
bool AdSystemCommonLogic<T>::IsInternalAdWatchLimitReached() const {
    const AdRulesShowSettings& settings = ShowSettings();
    // A negative limit means none, and 0 is reached before the first watch. With a daily limit of
    // 3, the third own watch today reaches it; third-party watches do not count.
    const bool isDailyReached = settings.DailyLimit >= 0 && InternalCurrentDayWatchCount() >= settings.DailyLimit;
    const bool isWeeklyReached = settings.WeeklyLimit >= 0 && InternalCurrentWeekWatchCount() >= settings.WeeklyLimit;
    return isDailyReached || isWeeklyReached;
}

template <class T>
bool AdSystemCommonLogic<T>::ShouldShowAdBasedOnHistory() const {
    const std::vector<DailyHistoryEntry>& entries = History().CurrentDayEntries;
    // Searching from the newest entry makes the distance the number of third-party watches since
    // the last own one, or the size of the whole list when there was none. This relies on entries
    // being appended in order of watching.
    const auto lastInternal = std::find_if(entries.rbegin(), entries.rend(), IsInternal);
    const bool isInternalAdWatched = lastInternal != entries.rend();
    const int currentThirdPartyCount = static_cast<int>(std::distance(entries.rbegin(), lastInternal));
    const int targetThirdPartyCount = isInternalAdWatched ? ShowSettings().NextShowCount : AdRules().FirstShowCount;
    // The target is the position of the own ad in the sequence, hence the minus one. With
    // `NextShowCount` 3 and today's entries own, third-party, third-party, the count is 2 and 2 >=
    // 2, so the own ad comes third. After a daily flush, `FirstShowCount` applies again.
    const bool shouldShow = currentThirdPartyCount >= targetThirdPartyCount - 1;
    CommonSettings.LogFormat(
        LogType::Log,
        "Torvane.AdSystemCommonLogic.ShouldShowNextInterstitial ({0}): shouldShowBasedOnHistory = "
        "{1}, isInternalAdWatched = {2}, currentThirdPartyCount = {3}, targetThirdPartyCount = {4}",
        {LogicName(), shouldShow, isInternalAdWatched, currentThirdPartyCount, targetThirdPartyCount});
    return shouldShow;
}

// Choice

template <class T>
std::vector<T>& AdSystemCommonLogic<T>::GetAllMatchingAds(std::vector<T>& container, bool useFallbackConfig) {
    // The container may be a reused cache, so earlier results must go first.
    container.clear();
    for (const T& config : GetAdConfigs(useFallbackConfig)) {
        if (SystemSettings.IsAppInstalledCallback()(config.AppId)) {
            continue;
        }
        if (useFallbackConfig && !config.Video.empty()) {
            CommonSettings.LogFormat(
                LogType::Log,
                "Torvane.AdSystemCommonLogic.GetAllMatchingAds ({0}): skip ad '{1}' when image from "
                "fallback config is preferred",
                {LogicName(), config.Id});
            continue;
        }
        // Only an ad recorded as invalid is dropped; one with no record yet passes on to the next
        // check.
        const auto validity = AdConfigsState().find(config.Id);
        if (validity != AdConfigsState().end() && !validity->second) {
            CommonSettings.LogFormat(LogType::Log,
                                     "Torvane.AdSystemCommonLogic.GetAllMatchingAds ({0}): skip invalid ad '{1}'",
                                     {LogicName(), config.Id});
            continue;
        }
        // `ValidateAdConfig` runs only for the active configuration once the remote one is loaded;
        // the short circuit accepts the other cases without asking about remote files. The
        // container receives copies, not pointers into the configuration.
        if (useFallbackConfig || !Holder.State->IsRemoteConfigLoaded || ValidateAdConfig(config)) {
            container.push_back(config);
        }
    }
    return container;
}

// The result points into `AllMatchingAdsCache`, so it holds only until the next search refills
// that cache.
template <class T>
const T* AdSystemCommonLogic<T>::TryGetMatchingAds(bool useFallbackConfig) {
    GetAllMatchingAds(AllMatchingAdsCache, useFallbackConfig);
    if (AllMatchingAdsCache.empty()) {
        return nullptr;
    }
    const T& found = AllMatchingAdsCache[GetLessWatchedAdIndex(AllMatchingAdsCache, WatchCountCache)];
    CommonSettings.LogFormat(LogType::Log,
                             "Torvane.AdSystemCommonLogic.TryGetMatchingRewardedVideo ({0}): ad found: Id = '{1}'",
                             {LogicName(), found.Id});
    return &found;
}

template <class T>
size_t AdSystemCommonLogic<T>::GetLessWatchedAdIndex(const std::vector<T>& allMatchingAds,
                                                     std::vector<int>& watchCountContainer) const {
    // Counts are pushed in the order of the ads, so a position in one list is valid in the other.
    // Counts of 4, 1, 1 give index 1.
    watchCountContainer.clear();
    for (const T& ad : allMatchingAds) {
        watchCountContainer.push_back(GetCurrentWeekAdWatchCountById(ad.Id));
    }
    // The first of the smallest wins a tie.
    const auto least = std::ranges::min_element(watchCountContainer);
    // An empty list also gives 0, which is no valid index there, so callers check for emptiness
    // before using it.
    return least == watchCountContainer.end() ? 0 : static_cast<size_t>(least - watchCountContainer.begin());
}

template <class T>
std::shared_ptr<IAdUnitState> AdSystemCommonLogic<T>::CreateAdUnitForPlacement(const std::string& placementName,
                                                                               bool useFallbackConfig) {
    // The pointer is null when nothing matches, so each kind's `CreateAdUnitFromConfig` has to
    // accept null.
    return CreateAdUnitFromConfig(TryGetMatchingAds(useFallbackConfig), placementName, useFallbackConfig);
}

template <class T>
bool AdSystemCommonLogic<T>::ShouldBeNext(const std::string& id) {
    // Local lists keep a pointer returned earlier by `TryGetMatchingAds` valid across this query.
    std::vector<T> matching;
    GetAllMatchingAds(matching, false);
    if (matching.empty()) {
        return false;
    }
    std::vector<int> counts;
    return matching[GetLessWatchedAdIndex(matching, counts)].Id == id;
}

// History

template <class T>
void AdSystemCommonLogic<T>::TrackAdWatched(const std::string& id, const std::string& placementName, bool isThirdParty,
                                            bool isOfflineWatch) {
    CommonSettings.LogFormat(LogType::Log, "Torvane.AdSystemCommonLogic.TrackAdWatched ({0}): isThirdParty = {1}",
                             {LogicName(), isThirdParty});
    const DailyHistoryEntry entry{
        .Id = id, .IsThirdParty = isThirdParty, .IsOffline = isOfflineWatch, .Placement = placementName};
    History().CurrentDayEntries.push_back(entry);
    History().CurrentWeekEntries.push_back(entry);
    GlobalStateManager.SaveGlobalState();
}

// Third-party is tested first, so an offline third-party watch counts as third-party, as in
// `ThirdPartyWatchCount`. Clearing the list afterwards keeps a second call from adding the same
// watches again. Nothing is saved here, unlike in `TrackAdWatched`.
template <class T>
void AdSystemCommonLogic<T>::FlushDailyHistory() {
    CommonSettings.LogFormat(LogType::Log, "Torvane.AdSystemCommonLogic.FlushDailyHistory ({0}): called",
                             {LogicName()});
    AdHistory& history = History();
    for (const DailyHistoryEntry& entry : history.CurrentDayEntries) {
        if (entry.IsThirdParty) {
            ++history.TotalThirdPartyCount;
        } else if (entry.IsOffline) {
            ++history.TotalInternalOfflineCount;
        } else {
            ++history.TotalInternalCount;
        }
    }
    history.CurrentDayEntries.clear();
}

// The totals need no update, because the same watches reach them through the day list. Today's
// entries there stay and still count in the score by id.
template <class T>
void AdSystemCommonLogic<T>::FlushWeeklyHistory() {
    CommonSettings.LogFormat(LogType::Log, "Torvane.AdSystemCommonLogic.FlushWeeklyHistory ({0}): called",
                             {LogicName()});
    History().CurrentWeekEntries.clear();
}

// The method bodies are visible only in this source file, so other code can link against these two
// kinds alone; a new kind needs its own line here.
template class AdSystemCommonLogic<InterstitialConfig>;
template class AdSystemCommonLogic<RewardedConfig>;

}  // namespace Torvane
