/*
 * Ties the stored names of a profile's values to their types and defaults at compile time.
 * SaveContainer::Read and Write take such a constant and pick the codec from its type, while a
 * name with {0} in it is a pattern that has to be filled through NameAt, ReadAt or WriteAt.
 * Without a default of its own, an absent key reads as zero, false or an empty value. The third
 * field names the type for the object-graph form and has to agree with the text already stored.
 * The constants hold no player data; that stays in the container.
 */
#pragma once

#include <limits>

#include "config/version/groups.h"
#include "level/states/game_state.h"
#include "level/vocabulary/level_enums.h"
#include "meta/access/game_access_type.h"
#include "save/storage/save_key.h"

namespace Game {

// Records that other floors own. Only code that reads or writes one needs its header.
class IABCTest;
class IABTest;
class IEvent;
class IMultipleTest;
struct AchievementQueue;
struct AchievementSaveData;
struct AdsCounterData;
struct BonusPlayerSettings;
struct BoosterPlayerSettings;
struct BoosterPromoSettings;
struct BriefingRecommendedBooster;
struct BuyResultArgs;
struct Cache;
struct ChestSetItem;
struct DailyRewardsSettings;
struct EnergyStorage;
struct FacebookLoginSettings;
struct HelpSettings;
struct InGameNotification;
struct InboxMessage;
struct LevelCompletedSettings;
struct LevelDifficultyData;
struct LevelTimeFirstStart;
struct LevelTimeSettings;
struct LocationDescription;
struct PackCollectorSettings;
struct PremiumActualPrice;
struct PrivacyPolicyInfo;
struct ProfileSettings;
struct RateManagerSettings;
struct Sale;
struct SaleProductPair;
struct SaleV2;
struct SDKAvailabilityDescription;

namespace Energy {
struct GameSettings;
}

/// The keys of a profile that `ISaveStorage` has operations for, with their types and defaults. The names are stored:
/// never change one. A new topic declares its keys beside its own code instead, as `SaveKey` constants that it reads
/// and writes through `SaveContainer::Read` and `Write` (see the sound switches in fx/sound/audio_settings.cpp), so
/// that this list stops growing.
namespace SaveKeys {

using MaybeText = std::optional<std::string>;
using Texts = std::vector<std::string>;
// Both templates can be named with a type that is only forward-declared, so a key for such a list
// needs no further header here.
template <class T>
using Shared = std::vector<std::shared_ptr<T>>;

// Progress
inline constexpr SaveKey<int> CurrentLevel{"current_lvl"};
// Read gives 0 both for an absent entry and for a stored 0. Code that needs the difference has to
// ask Has with the name, as WriteIfAbsent does.
inline constexpr SaveKey<int> RandomLevel{"random_level"};
inline constexpr SaveKey<int> StrikeLevel{"strike_level"};
inline constexpr SaveKey<int> HalloweenLevel{"halloween_level"};
// An enumeration is scalar, so its default is the value 0 and not a name. Giving 0 to another
// enumerator would change what an empty profile reads.
inline constexpr SaveKey<ELevelType> TypeLevel{"type_level"};
inline constexpr SaveKey<GameState> LastGameState{"last_state"};
inline constexpr SaveKey<bool> IsCurrentLevelWithHintTutorial{"hint_tutorial_on_level"};
inline constexpr SaveKey<int> LevelsFailCount{"total_fail_count"};
/// Stored saves spell it with a Cyrillic letter.
inline constexpr SaveKey<Game::LevelCompletedSettings> LevelCompletedSettings{"level_\u0441ompleted"};
// A default record is decoded from this JSON on each Read, before the stored value is looked up
// and outside the try block of ReadNamed. An error in the literal would therefore escape to the
// caller even in a profile that has the record.
inline constexpr SaveKey<LevelTimeSettings> LastLeveltimeSettings{"leveltime_settings", R"({"Level":-1,"Time":0})"};
inline constexpr SaveKey<LevelTimeFirstStart> FirstStartLevelTime{"first_start_level_time",
                                                                  R"({"Level":-1,"FirstStartTime":0})"};
inline constexpr SaveKey<int> LastDifficultyChangedLevel{"last_change_difficulty_level"};
inline constexpr SaveKey<int> LowDifficultyLevelsCount{"low_difficulty_levels_Count"};
inline constexpr SaveKey<int> StarCount{"star_count"};
inline constexpr SaveKey<int> StarAppearCount{"star_appear_count"};
inline constexpr SaveKey<bool> FirstStarEvent{"first_Star"};
inline constexpr SaveKey<bool> CollectStarEvent{"collect_star_event"};
inline constexpr SaveKey<bool> FirstEventLoaded{"first_event"};
inline constexpr SaveKey<bool> FirstEventLevelStarted{"first_event_ls"};
inline constexpr SaveKey<bool> SkipComics{"skip_comics"};
// Level 12 is counted under lvl_fail_count_12. Passing the constant itself to Read would look up
// the literal name with {0} in it, so FailCountKeyOf fills the pattern first. This shorter form
// serves ELevelType::Current.
inline constexpr SaveKey<int> FailLevelCount{"lvl_fail_count_{0}"};
// The level type is the first index and the level the second. Swapping the arguments of NameAt
// would still build a name, but one under which nothing was stored.
inline constexpr SaveKey<int> TypedFailLevelCount{"lvl_{0}_fail_count_{1}"};
// Each index has a record of its own, and one that was never written reads with TimeAssistLevel 1.
inline constexpr SaveKey<LevelDifficultyData> LevelDifficulty{"level_difficulty_data_v2_{0}",
                                                              R"({"TimeAssistLevel":1})"};
inline constexpr SaveKey<bool> TutorialVisible{"tutorial_visibled_{0}"};
inline constexpr SaveKey<bool> LevelTutorial{"level_tutorial_{0}"};
/// A story dialogue after a level has been shown, by the dialogue's id.
inline constexpr SaveKey<bool> DialogueDone{"{0}_done"};
/// The difficulty tips of the briefing have been queued.
inline constexpr SaveKey<bool> HardLevelTutorial{"hard_level_tutorial"};
inline constexpr SaveKey<bool> VeryHardLevelTutorial{"very_hard_level_tutorial"};

// Challenge levels
inline constexpr SaveKey<int> CurrentChallengePoint{"challenge_point"};
inline constexpr SaveKey<bool> ChallengeLevelGenerate{"challenge_level_generate"};
inline constexpr SaveKey<bool> ChallengeFirstEvent{"challenge_event"};
inline constexpr SaveKey<bool> DifficultChallengeLevel{"challenge_level_difficult"};
inline constexpr SaveKey<int> CurrentChallengeMedalCached{"challenge_medal_cached"};
inline constexpr SaveKey<int> CurrentChallengeMedalCount{"challenge_medal_count"};
// The index is a version whose dots have already become underscores, so version 1.4 is counted
// under challenge_num_v1_4, apart from the other versions.
inline constexpr SaveKey<int> ChallengeLevelSerialNumber{"challenge_num_v{0}"};

// Switches
inline constexpr SaveKey<std::string> LocalizationAssetId{"localization"};

// Lives, coins, boosters and bonuses
inline constexpr SaveKey<double> LastPlayingTime{"last_time"};
inline constexpr SaveKey<int> LastLifeCount{"count_life"};
// An absent key and a key that holds an absent value both read as nullopt, which keeps them apart
// from a stored record whose fields happen to be zero.
inline constexpr SaveKey<std::optional<Energy::GameSettings>> EnergyManagerSettings{"energy"};
inline constexpr SaveKey<std::vector<EnergyStorage>> StoredEnergy{"energy_storage"};
inline constexpr SaveKey<EGameAccessType> CurrentGameAccess{"game_access_type"};
inline constexpr SaveKey<int> CoinCount{"coin_count"};
// The container replaces dots in a key but no colons, so the prefix is stored as written. The
// version is spelled with underscores, since a dot would be replaced and logged as an error at
// each write.
inline constexpr SaveKey<bool> EnergyMigratedFrom10{"custom:energy_migrated_from_1_0"};
inline constexpr SaveKey<bool> MigratedFromEnergyToLife{"custom:migrated_from_energy_to_life"};
inline constexpr SaveKey<std::optional<Game::InGameNotification>> InGameNotification{"in_game_notification"};
// The optional separates a list never stored, which reads as nullopt, from one stored empty. The
// braces in the middle leave the default empty so that the last text lands in GraphType; without
// them it would be taken as the default and decoded as JSON.
inline constexpr SaveKey<std::optional<std::vector<BoosterPlayerSettings>>> BoostersSettings{
    "boosters", {}, "BoosterPlayerSettings[]"};
inline constexpr SaveKey<std::optional<std::vector<BonusPlayerSettings>>> BonusesSettings{
    "bonus", {}, "BonusPlayerSettings[]"};
// The graph type differs from the C++ name because it has to match the type named in the stored
// text. Renaming the struct is no reason to change this string.
inline constexpr SaveKey<std::optional<BoosterPromoSettings>> BoosterPromoHandlerSettings{
    "booster_promo_handler_settings", {}, "BoosterPromoHandler::Settings"};
// Level -1 marks an absent record apart from one saved for level 0, and the enumeration is given
// by its name, as records hold it in JSON.
inline constexpr SaveKey<Game::BriefingRecommendedBooster> BriefingRecommendedBooster{
    "briefing_recommended_booster", R"({"Level":-1,"BoosterType":"None"})"};
inline constexpr SaveKey<bool> BoosterUnlocked{"booster_unlocked_{0}"};

// Chests and daily rewards
inline constexpr SaveKey<int> ResourceChestItemsCount{"resource_chest_items_count"};
inline constexpr SaveKey<int> ResourceChestSerialNumber{"res_chest_serial_num"};
inline constexpr SaveKey<int> WinStarChestItemsCount{"win_star_chest_items_count"};
inline constexpr SaveKey<int> WinStarChestSerialNumber{"win_star_chest_serial_num"};
// Reads as an empty list when absent. SetLevelOpenChest adds a level only if it is not yet in the
// list, so add levels through it to keep the entries unique.
inline constexpr SaveKey<std::vector<int>> LevelOpenChestList{"levels_open_chest", {}, "List<int>"};
inline constexpr SaveKey<double> LastTimeAdChestOpened{"ad_chest_time_v2"};
inline constexpr SaveKey<int> LastLevelAdChestOpened{"ad_chest_level"};
inline constexpr SaveKey<int> CurrentStarChestNumber{"star_chest_number"};
inline constexpr SaveKey<int> CurrentLevelChestNumber{"level_chest_number"};
inline constexpr SaveKey<int> CurrentAdChestNumber{"ad_chest_number"};
inline constexpr SaveKey<int> CurrentSuperAdChestNumber{"super_ad_chest_number"};
inline constexpr SaveKey<int> SuperAdChestLatestOpen{"super_ad_latest_open"};
inline constexpr SaveKey<int> BoosterChestScore{"booster_chest_score"};
// The type is qualified because the constant has the same name: from here on, the plain name
// inside SaveKeys finds the constant. The same holds for the other keys written with Game:: in
// this list.
inline constexpr SaveKey<Game::DailyRewardsSettings> DailyRewardsSettings{"daily_rewards"};
inline constexpr SaveKey<std::vector<ChestSetItem>> ReceivedDailyRewards{"received_daily_rewards_{0}"};

// Timed events
inline constexpr SaveKey<int> EventAttempt{"event_attempt", 1};
inline constexpr SaveKey<int> EventMaxLevel{"event_max_level"};
inline constexpr SaveKey<Texts> BlackListEvents{"black_list_events_v2"};
inline constexpr SaveKey<Texts> EndedEventsIds{"ended_events_id_v2"};
// Read decodes new objects from the text, so a change made through one of the returned pointers
// does not reach the save until the whole list is written back.
inline constexpr SaveKey<Shared<IEvent>> RunningEvents{"running_events", {}, "IEvent[]"};
inline constexpr SaveKey<int> CollectEventItem{"collect_event_item"};

// Configuration and experiments
inline constexpr SaveKey<GameLevelGroup> LevelGroup{"current_group_level"};
inline constexpr SaveKey<bool> IsGroupLevel{"group_level_flag"};
inline constexpr SaveKey<Game::EconomyGroup> EconomyGroup{"current_economy_group"};
inline constexpr SaveKey<bool> IsReturnHome{"return_home"};
inline constexpr SaveKey<bool> IsStarsABTest{"stars_test"};
inline constexpr SaveKey<bool> IsEventABTest{"event_ab"};
inline constexpr SaveKey<bool> IsNewCDN{"ab_new_cdn"};
inline constexpr SaveKey<bool> IsHintTutorial{"hint_tutorial"};
// Reads as nullopt until a text is stored, so a caller can tell that state from a stored empty
// text.
inline constexpr SaveKey<MaybeText> LatestABVersion{"ab_version"};
inline constexpr SaveKey<Shared<IABTest>> RunningABTests{"running_ab_tests", {}, "IABTest[]"};
inline constexpr SaveKey<Shared<IABCTest>> RunningABCTests{"running_abc_tests", {}, "IABCTest[]"};
inline constexpr SaveKey<Shared<IMultipleTest>> RunningMultipleTests{"running_multiple_tests", {}, "IMultipleTest[]"};
inline constexpr SaveKey<bool> NeedUpdate{"need_update"};
inline constexpr SaveKey<std::string> LatestRewardVersion{"latest_reward_version"};
inline constexpr SaveKey<std::string> LatestGameVersion{"latest_game_version"};
// A default for a string is the text itself and not JSON, so it has no inner quotes. An absent key
// reads as "none", which a test for an empty string does not catch.
inline constexpr SaveKey<std::string> UaAbTestBalance{"ua_ab_test_balance", "none"};
inline constexpr SaveKey<std::string> UaAbTestPatchLevel{"ua_ab_test_patch_level", "none"};
inline constexpr SaveKey<std::string> UaAbTestPatchStrike5{"ua_ab_test_patch_strike_5", "none"};
inline constexpr SaveKey<SDKAvailabilityDescription> SdkAvailabilityDescription{"availabilities_data"};
inline constexpr SaveKey<bool> UpdateMessage{"upmsg:{0}"};

// The content network
inline constexpr SaveKey<std::optional<PackCollectorSettings>> PackAddressablesCollectorSettings{
    "Addressables_packs_settings"};
inline constexpr SaveKey<std::vector<Cache>> ETags{"etags", {}, "List<Cache>"};
inline constexpr SaveKey<Game::PrivacyPolicyInfo> PrivacyPolicyInfo{"privacy_policy_info"};
inline constexpr SaveKey<bool> ForceAmazonCdn{"force_amazon_flag"};

// Accounts
inline constexpr SaveKey<bool> UserRegister{"user_register_k"};
inline constexpr SaveKey<MaybeText> UserLogin{"user_login"};
// SetUserPassword puts the value into Credentials under this same name and leaves the save alone.
// GetUserPassword reads the save's entry only when Credentials has none.
inline constexpr SaveKey<MaybeText> UserPassword{"user_password"};
inline constexpr SaveKey<std::string> MyServerId{"my_server_id"};
inline constexpr SaveKey<std::string> MyTeamServerId{"my_team_id"};
inline constexpr SaveKey<int> MyTeamRole{"my_team_role"};
inline constexpr SaveKey<Game::FacebookLoginSettings> FacebookLoginSettings{"fb_data"};
inline constexpr SaveKey<LocationDescription> LocationInfo{"location_info"};
/// The location first stored for analytics, which is never replaced.
inline constexpr SaveKey<std::optional<LocationDescription>> LocationForAnalytics{"location_for_analytics"};
inline constexpr SaveKey<std::string> LocalCountryCode{"local_country_code"};
// GetDefaultLocation takes the region from this text, starting after the first ':', and the
// country from LocalCountryCode.
inline constexpr SaveKey<std::string> UserLocationInfo{"user_location_info"};
inline constexpr SaveKey<Game::ProfileSettings> ProfileSettings{"profile_settings"};

// Social features
inline constexpr SaveKey<Game::RateManagerSettings> RateManagerSettings{"rate_settings"};
inline constexpr SaveKey<Game::HelpSettings> HelpSettings{"help_settings", {}, "HelpManager::Settings"};
// This list is kept in the object-graph form, while CompletedSurveys has the same type but no
// graph type. Adding or dropping the third field changes the form in which a value is written.
inline constexpr SaveKey<Texts> WaitingTeamList{"waiting_teams", {}, "List<string>"};
inline constexpr SaveKey<std::vector<InboxMessage>> Inbox{"inbox"};
inline constexpr SaveKey<Texts> CompletedSurveys{"completed_surveys_v2"};
inline constexpr SaveKey<AchievementSaveData> AchievementsData{"ach_data"};
inline constexpr SaveKey<AchievementQueue> AchievementsQueue{"achievement_queue"};
inline constexpr SaveKey<std::string> PlannedNotifications{"planned_notifications"};

// The shop and revenue
inline constexpr SaveKey<std::vector<Sale>> Sales{"sale_v3", {}, "SaleManager::Sale[]"};
// The two sale lists have separate names and record types, so a profile can hold both, and writing
// one leaves the other as it was.
inline constexpr SaveKey<std::vector<SaleV2>> SalesV2{"sale_v4", {}, "SaleV2[]"};
inline constexpr SaveKey<std::vector<SaleProductPair>> SaleProductPairs{
    "sale_product_pairs", {}, "List<SaleProductPair>"};
/// The lowest single-precision value, widened exactly, which is not the double nearest to -3.4028235e38.
inline constexpr SaveKey<double> LastTimeEndSale{"start_sale", std::numeric_limits<float>::lowest()};
inline constexpr SaveKey<bool> IsPayUser{"pay_user"};
inline constexpr SaveKey<float> TotalRevenue{"total_revenue"};
inline constexpr SaveKey<std::string> LastPurchase{"last_purchase"};
inline constexpr SaveKey<int> NumberOfPurchase{"number_of_purchase"};
inline constexpr SaveKey<float> MaximumPayUser{"maximum_pay_in_dollar"};
inline constexpr SaveKey<int> MaxBundle{"Bundle_pack"};
inline constexpr SaveKey<int> MaxHardPack{"hard_pack"};
inline constexpr SaveKey<std::vector<PremiumActualPrice>> ActualPrices{"actual_prices"};
/// The latest store transactions whose products were granted, saved with the grant, so that one delivered again
/// before the store consumed it is not granted twice.
inline constexpr SaveKey<Texts> GrantedTransactions{"granted_transactions"};
inline constexpr SaveKey<std::vector<BuyResultArgs>> DefereedProducts{"defereed_products", {}, "List<BuyResultArgs>"};
inline constexpr SaveKey<double> NoAdsWindowLastShowTime{"noads_window_last_show_time"};

// Analytics
inline constexpr SaveKey<int> SessionNumber{"session_number"};
/// The game version at which the player started.
inline constexpr SaveKey<std::string> AnalyticsStartVersion{"analytics_start_version"};
inline constexpr SaveKey<double> LastExitTime{"last_exit_time"};
inline constexpr SaveKey<std::string> AppsFlyerCampaign{"apps_flyer_campaign"};
inline constexpr SaveKey<std::string> AppsFlyerMediaSource{"apps_flyer_media_source"};
inline constexpr SaveKey<std::string> AppsFlyerAdgroup{"apps_flyer_adgroup"};
inline constexpr SaveKey<int> AdWatchesCount{"ad_watches"};
inline constexpr SaveKey<int> RewardedAdWatchesCount{"ad_rewarded_watches"};
inline constexpr SaveKey<int> InterstitialAdWatchesCount{"ad_interstitial_watches"};
inline constexpr SaveKey<int> MessageCount{"message_count"};
inline constexpr SaveKey<double> TotalAdsRevenue{"total_ads_revenue"};
inline constexpr SaveKey<double> AfTrackRevenue{"af_track_revenue"};
inline constexpr SaveKey<std::string> LastSaveConnected{"last_save_connected"};
// This and the other optional version texts share a type but not a name, so each is stored and
// read independently of the rest.
inline constexpr SaveKey<MaybeText> LatestConfigVersion{"latest_config_version"};
inline constexpr SaveKey<MaybeText> RemoteStoreConfigVersion{"latest_store_config_version"};
inline constexpr SaveKey<MaybeText> RemoteChestConfigVersion{"latest_chest_config_version"};
inline constexpr SaveKey<MaybeText> RemoteLevelConfigVersion{"latest_level_config_version"};
inline constexpr SaveKey<MaybeText> RemoteRateConfigVersion{"latest_rate_config_version"};
inline constexpr SaveKey<MaybeText> RemotePriceConfigVersion{"latest_price_config_version"};
inline constexpr SaveKey<int> UserCOPPACompliance{"coppa_compliance"};
inline constexpr SaveKey<int> UserIDFATrackingStatus{"idfa_tracking_status"};
inline constexpr SaveKey<int> LatestLowOnCoinsLevel{"low_on_coins_level"};
inline constexpr SaveKey<int> LowOnCoinsCount{"low_on_coins_count"};
// Day 7 is flagged under retention_day_7, and the rolling variant under retention_rolling_day_7,
// so the two families never meet on one key.
inline constexpr SaveKey<bool> RetentionDay{"retention_day_{0}"};
inline constexpr SaveKey<bool> RollingRetentionDay{"retention_rolling_day_{0}"};

// Ads
inline constexpr SaveKey<double> LastTimeAdEnergyReward{"ad_energy_time"};
// An absent time reads as -100 and not 0. At time 5, the difference to it is 105, where a default
// of 0 would give 5.
inline constexpr SaveKey<double> LastTimeAdBoosterReward{"ad_booster_reward_time", -100};
inline constexpr SaveKey<double> LastTimeAdDoubleReward{"ad_double_reward_time", -100};
inline constexpr SaveKey<double> LastTimeAdExtraTimeReward{"ad_extratime_time"};
inline constexpr SaveKey<double> LastTimeAdInterstitial{"ad_interstitial_time"};
inline constexpr SaveKey<double> LastInterstitialShownTime{"ad_interstitial_last_shown_time"};
inline constexpr SaveKey<Game::AdsCounterData> AdsCounterData{"ads_counter"};
// An absent key reads as -100, which equals no level numbered from 0 up, so level 0 is not
// mistaken for the last one.
inline constexpr SaveKey<int> LastLevelDoubleReward{"double_reward_last_level", -100};
inline constexpr SaveKey<std::string> BalancyAdsConfig{"balancy_ads_config", "Unknown"};
inline constexpr SaveKey<std::string> BalancyAdsSegmentation{"balancy_ads_segmentation", "Unknown"};

// Developer tools
inline constexpr SaveKey<int> DevTimeOffset{"DevTimeOffsetKey"};

}  // namespace SaveKeys

}  // namespace Game
