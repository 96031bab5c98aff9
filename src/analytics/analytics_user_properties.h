/*
 * Keeps one JSON object of player properties and gives the known keys named setters and getters.
 * Every setter ends in Set, which only replaces the value in the table: nothing is sent, compared
 * or added up here. Text getters go through Get, while number getters read the table directly.
 * Providers take the whole table through GetJson, so the key strings are what reaches them, and a
 * changed key is a changed property.
 */
#pragma once

#include "config/version/groups.h"
#include "content/bundles/addressable_manager.h"
#include "content/network/network_manager.h"
#include "core/prelude.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {

/// The facts about the player that every analytics provider attaches to the player's profile, each under a key. A
/// value keeps the kind its writer gave it, and the last writer decides; turning it into text is each provider's
/// business. A key is present only once it has been written.
///
///     properties.SetLevelProgress(12);                 // "level_progress": 12
///     properties.Set("ab_test_inflation", "control");  // the key families of other components
class AnalyticsUserProperties {
public:
    using NetworkStatus = NetworkManager::ENetworkStatus;
    using CdnType = AddressableManager::CdnType;

    // Tells a missing key from one that was written with an empty or zero value, which Get alone
    // cannot do.
    bool Has(std::string_view key) const { return _properties.Contains(key); }
    /// The text form of the property ("True" or "False" for a truth value), or the fallback when there is none.
    std::string Get(std::string_view key, std::string_view fallback = {}) const {
        // Points into the table, so it is used at once and never handed out. The caller gets a
        // string of its own.
        const Json* property = _properties.Find(key);
        if (!property) {
            return std::string(fallback);
        }
        // A number comes back as text as well, so callers who want to calculate need the typed
        // getters.
        return property->IsBool() ? Engine::ToString(property->AsBool()) : property->ToText();
    }
    // The argument type decides the stored kind: the number 5 and the text "5" are different
    // values to a provider. A later write may also change the kind of an existing key.
    void Set(std::string_view key, Json value) { _properties.Set(key, std::move(value)); }
    // Takes the key out of the table altogether, so Has turns false and providers reading the
    // table no longer find it.
    void Remove(std::string_view key) { _properties.Remove(key); }

    /// The live table, not a copy: the providers receive it as it is.
    const Json& GetJson() const { return _properties; }

    // The player and the device.
    void SetLanguage(std::string_view code) { Set("language", code); }
    void SetCrashlyticsId(std::string_view id) { Set("crashlytics_id", id); }
    void SetDevicePlatform(std::string_view platform) { Set("device_platform", platform); }
    void SetSteamId(std::string_view id) { Set("steam_id", id); }
    void SetSystemTotalRAM(int megabytes) { Set("system_total_ram", megabytes); }
    // Reads the stored number itself, without the detour through text that Get would take.
    int GetSystemTotalRAM() const { return _properties["system_total_ram"].AsInt(); }
    void SetAdvertisingId(std::string_view id) { Set("advertising_id", id); }
    // Stored by enumerator name and not by number. Renaming an enumerator changes the reported
    // value and must fit the parse in GetInternetConnection.
    void SetInternetConnection(NetworkStatus status) { Set("internet_connection", EnumName(status)); }
    /// `None` also for a text that names no status.
    NetworkStatus GetInternetConnection() const {
        // Turns the stored name back into the enum, the reverse of SetInternetConnection. A name
        // that does not parse yields no value, and value_or supplies the status.
        return ParseEnum<NetworkStatus>(Get("internet_connection")).value_or(NetworkStatus::None);
    }
    void SetPrivacyPolicyShown(bool isShown) { Set("privacy_policy_shown", isShown); }
    void SetPrivacyPolicyAccepted(bool isAccepted) { Set("privacy_policy_accepted", isAccepted); }

    // Versions, configurations and experiments.
    void SetConfigVersion(std::string_view version) { Set("config_version", version); }
    void SetConfigName(std::string_view name) { Set("config_name", name); }
    // The key is "event_config", without the word version that the method carries. Look properties
    // up by key, not by method name.
    void SetEventConfigVersion(std::string_view version) { Set("event_config", version); }
    void SetGameVersion(std::string_view version) { Set("game_version", version); }
    std::string GetGameVersion() const { return Get("game_version"); }
    void SetStartGameVersion(std::string_view version) { Set("start_game_version", version); }
    // The group goes in by name, so reordering the enumerators does not alter what is reported.
    void SetLevelGroup(GameLevelGroup group) { Set("level_group", EnumName(group)); }
    void SetUaAbTestBalance(std::string_view value) { Set("ua_ab_test_balance", value); }
    void SetUaAbTestPatchLevel(std::string_view value) { Set("ua_ab_test_patch_level", value); }
    void SetUaAbTestPatchStrike5(std::string_view value) { Set("ua_ab_test_patch_strike5", value); }
    void SetBalancyAdsConfig(std::string_view config) { Set("ads_config", config); }
    void SetBalancyAdsSegmentation(std::string_view segmentation) { Set("ads_segmentation", segmentation); }
    void SetBalancyPromoButton(std::string_view promotedId) { Set("promo_button", promotedId); }
    void SetCDN(CdnType network) { Set("cdn", EnumName(network)); }
    // Gives the name as text and not a CdnType; a caller who needs the enum has to parse it.
    std::string GetCDN() const { return Get("cdn"); }

    // Progress.
    void SetLevelProgress(int level) { Set("level_progress", level); }
    void SetStarCount(int count) { Set("star_count", count); }
    void SetChallengeMode(bool isChallenge) { Set("challenge_levels", isChallenge); }
    void SetChallengeSerialNumber(int number) { Set("challenge_level_progress", number); }
    // Medals are reported under "cups_count". The count is 64 bits wide, as in the medal signal,
    // so a large total is not cut.
    void SetChallengeMedalCount(int64_t count) { Set("cups_count", count); }
    void SetTier(int tier) { Set("country_tier", tier); }
    void SetKeys(int count) { Set("keys", count); }

    // Lives.
    void SetLifeCount(int count) { Set("life_count", count); }
    void SetMaxLifeCount(int count) { Set("max_life_count", count); }
    // Not derived from the two counts above. A component that changes the lives must write this
    // flag too, or the three properties disagree.
    void SetIsLifeFull(bool isFull) { Set("life_is_full", isFull); }
    void SetStorageIsFull(bool isFull) { Set("storage_is_full", isFull); }
    void SetLifeInStorage(int count) { Set("life_in_storage", count); }
    // Holds the number given at the time of the call and does not run down by itself, so it needs
    // writing again to stay current.
    void SetTimeInfiniteLife(int seconds) { Set("time_infinite_life", seconds); }

    // Economy and purchases.
    void SetCurrencyInCoins(int coins) { Set("currency_in_coins", coins); }
    void SetCurrencyInItems(int coins) { Set("currency_in_items", coins); }
    void SetLowOnCoins(int count) { Set("low_on_coins", count); }
    // Replaces the total and does not add to it. For a running sum, read GetTotalRevenue, add and
    // write back: 4.99 stored and 1.99 paid is written as 6.98.
    void SetTotalRevenue(float revenue) { Set("total_revenue", revenue); }
    float GetTotalRevenue() const { return _properties["total_revenue"].AsFloat(); }
    void SetNumberOfPurchase(int count) { Set("number_of_purchase", count); }
    int GetNumberOfPurchase() const { return _properties["number_of_purchase"].AsInt(); }
    // Makes no comparison: writing 1.99 over 9.99 lowers the stored maximum. The caller checks
    // GetMaxPrice first.
    void SetMaxPrice(float price) { Set("max_price", price); }
    float GetMaxPrice() const { return _properties["max_price"].AsFloat(); }
    void SetLastPurchase(std::string_view productId) { Set("last_purchase", productId); }
    std::string GetLastPurchase() const { return Get("last_purchase"); }

    // Ads.
    void SetAdInterstitialWatched(int count) { Set("ad_interstitial_watched", count); }
    void SetAdRewardedWatched(int count) { Set("ad_rewarded_watched", count); }
    // Stands apart from the interstitial and rewarded counts. Writing one of those does not move
    // this total.
    void SetAdWatchedTotals(int count) { Set("ad_watched_totals", count); }
    int GetAdWatchedTotals() const { return _properties["ad_watched_totals"].AsInt(); }

    // The account, the team and the linked profiles.
    void SetUserID(std::string_view id) { Set("user_id", id); }
    std::string GetUserID() const { return Get("user_id"); }
    // The name set here lands under "user_name", and the team's own name under "user_team" below.
    void SetTeamUserName(std::string_view name) { Set("user_name", name); }
    std::string GetTeamUserName() const { return Get("user_name"); }
    void SetTeamName(std::string_view name) { Set("user_team", name); }
    std::string GetTeamName() const { return Get("user_team"); }
    void SetIsTeamLeader(bool isLeader) { Set("team_leader", isLeader); }
    void SetMessageCount(int count) { Set("message_count", count); }
    // The three connection flags are independent, so several may be true at once, and
    // SetLastSaveConnected names one platform apart from them.
    void SetGPGSConnected(bool isConnected) { Set("save_google_play_connected", isConnected); }
    void SetFacebookConnected(bool isConnected) { Set("save_facebook_connected", isConnected); }
    void SetGameCenterConnected(bool isConnected) { Set("save_gamecenter_connected", isConnected); }
    void SetLastSaveConnected(std::string_view platform) { Set("last_save_connected", platform); }
    std::string GetLastSaveConnected() const { return Get("last_save_connected"); }

    // Attribution.
    void SetAppsFlyerId(std::string_view id) { Set("appsflyer_id", id); }
    // The attribution details use the short "af_" prefix, while the id above has the full
    // "appsflyer_id".
    void SetAppsFlyerCampaign(std::string_view campaign) { Set("af_campaign", campaign); }
    void SetAppsFlyerMediaSource(std::string_view source) { Set("af_media_source", source); }
    void SetAppsFlyerAdgroup(std::string_view group) { Set("af_adgroup", group); }

private:
    // Starts as an empty object and not as a null value, so lookups and GetJson have a table to
    // work on before the first write.
    Json _properties = Json::Object();
};

}  // namespace Game
