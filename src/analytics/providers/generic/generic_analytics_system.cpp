/*
 * Turns what happens in the game into named events with JSON properties and sends them all through
 * one gate, LogEvent. The gate weighs the remote settings, the player's country tier and whether
 * the player has paid, and passes what it admits to LogEventInternal, which provider classes
 * override to reach their own kit. Some methods build their properties here, while others take a
 * record that already carries its name and properties and hand it to LogRecord. Event names and
 * property keys are what the receivers see, so a change to either changes the data they get.
 */
#include "analytics/providers/generic/generic_analytics_system.h"

#include <array>

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_event_kind.h"
#include "analytics/analytics_global_context.h"
#include "analytics/analytics_helper.h"
#include "analytics/economy_migration_event.h"
#include "analytics/level_event_records.h"
#include "analytics/live_ops_events.h"
#include "analytics/session_events.h"
#include "config/remote/remote_settings_manager.h"
#include "core/text/string_extensions.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_product.h"
#include "shop/store/buy_result.h"
#include "social/rate/rate_enums.h"

namespace Game {

namespace {

// Only exact matches count, so a level between two milestones is not reported. A provider may keep
// a shorter list by overriding DefiniteLevelWon, as the Facebook one does with 15 and 30.
constexpr std::array MilestoneLevels{1, 5, 10, 15, 20, 25, 30};
/// The member name that the optional properties of a timed event's result depend on.
constexpr std::string_view StrikeFiveType = "StrikeFive";

// What EnumName gives is sent unaltered as a property value, so a different enum name means a
// different value for the receivers.
std::string NameOf(auto value) {
    return std::string(EnumName(value));
}

// For values that are sent in underscore form. It is used for the reason of an item given for an
// ad.
std::string UnderscoreNameOf(auto value) {
    return StringExtensions::ToUnderscoreCase(EnumName(value));
}

std::string LowerNameOf(auto value) {
    return ToLower(EnumName(value));
}

/// The twelve keys of a paid impression, in the order the receivers read them.
Json ImpressionProperties(const AdImpressionData& impression) {
    // A missing figure still keeps its key, with an empty value in place of a number, so the set
    // of keys does not vary and an unknown revenue is not mistaken for 0.
    auto optional = [](const std::optional<double>& value) { return value ? Json(*value) : Json(); };
    return Json::Object({{"adUnit", impression.adUnit},
                         {"adNetwork", impression.adNetwork},
                         {"instance", impression.instanceId},
                         {"Name", impression.instanceName},
                         {"country", impression.country},
                         {"placement", impression.placement},
                         {"revenue", optional(impression.revenue)},
                         {"precision", impression.precision},
                         {"ab", impression.ab},
                         {"segmentName", impression.segmentName},
                         {"lifetimeRevenue", optional(impression.lifetimeRevenue)},
                         {"encryptedCPM", impression.encryptedCPM}});
}

// Shared by both kinds of watched ad. The type and placement come first, and the impression's keys
// are added to them only when there is an impression.
Json AdProperties(EAdType adType, EAdPlacement adPlacement, const AdImpressionData* impression) {
    Json properties = AnalyticsHelper::GetAdEventInfo(adType, adPlacement);
    if (impression) {
        const Json impressionProperties = ImpressionProperties(*impression);
        // Copied member by member into the same object, so the impression's values lie flat beside
        // the ad's own and are not nested.
        for (const JsonMember& member : impressionProperties.Members()) {
            properties.Set(member.Key, member.Value);
        }
    }
    return properties;
}

/// "currency_added", unlimited lives in seconds, then the boosters and bonuses of the product in its order.
void AddProductContents(Json& properties, const PremiumProduct& product) {
    // Zero or less means that the product holds no coins, and the key is left out altogether. The
    // hours below follow the same rule.
    if (product.Coins > 0) {
        properties.Set("currency_added", product.Coins);
    }
    if (product.EnergyHours > 0) {
        // Hours become seconds: a product with 2 hours of unlimited lives gives 7200.
        properties.Set("LifeInfinity_added", product.EnergyHours * 3600);
    }
    for (const PremiumBoosterSubProduct& booster : product.Boosters) {
        // The key tells a timed booster from a counted one. Count is sent as it stands in both
        // cases, with no conversion such as the one for the hours above.
        const char* pattern = booster.IsInfinity ? "{0}_time_added" : "{0}_added";
        properties.Set(Format(pattern, booster.BoosterType), booster.Count);
    }
    // Bonuses have no timed form, so a single pattern serves. Unlike coins and hours, a count of
    // zero is still sent.
    for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
        properties.Set(Format("{0}_added", bonus.BonusType), bonus.Count);
    }
}

// These three reasons decide both the event's name and the form of its reason in ItemForFree. A
// new ad-paid reason must be added here, or it is reported as "item_for_free".
bool IsForAd(EBuyItemReason reason) {
    return reason == EBuyItemReason::AdChest || reason == EBuyItemReason::AdExtraTime ||
           reason == EBuyItemReason::EnergyForAd;
}

Json PerformanceProperties(const ProfilerRecord& record) {
    Json properties = Json::Object();
    // The records arrive by their base type, so the cast finds those of a level. Other records
    // give the same event without "level", "type" and "state".
    if (const auto* level = dynamic_cast<const LevelProfilerRecord*>(&record)) {
        properties.Set("level", level->Level);
        properties.Set("type", level->Type);
        properties.Set("state", level->State);
    }
    // A record without measurements falls back to a default ProfilerPerformance, so the keys below
    // are present in either case.
    const ProfilerPerformance performance = record.Performance.value_or(ProfilerPerformance{});
    properties.Set("time", record.ElapsedMilliseconds());
    properties.Set("avgFps", performance.AverageFPS);
    properties.Set("avgTime", performance.AverageTime);
    properties.Set("memory_allocated", performance.MemoryAloceted);
    properties.Set("memory_reserved", performance.MemoryReserved);
    properties.Set("memory_mono", performance.MemoryMono);
    return properties;
}

}  // namespace

// The cut-off

void GenericAnalyticsSystem::LogEvent(const std::string& eventName, const Json* parameters) {
    // The single gate for the events. They pass freely when the cut-off does not apply, otherwise
    // only when their name is on the helper's list. A refused event is dropped without a trace.
    // Calling LogEventInternal directly would skip this test.
    if (IsCutoffAnalyticDisable() || IsLetThrough(eventName)) {
        LogEventInternal(eventName, parameters);
    }
}

// True means that there is no cut-off and everything is sent. One of three things is enough: the
// remote switch AnalyticsForTiers, a first-tier country, or a save that marks the player as
// paying. A third-tier player who has paid therefore sends the full stream.
bool GenericAnalyticsSystem::IsCutoffAnalyticDisable() const {
    // The settings manager may be absent. The switch then counts as off and the player's own data
    // decides.
    if (_remoteSettingsManager && _remoteSettingsManager->GetCommonSettings().AnalyticsForTiers) {
        return true;
    }
    const ISaveStorage* save = ActiveSave();
    return AnalyticsTier() == ECountryTier::Tier1 || (save && save->GetIsPayUser());
}

// Null when there is no save manager, so callers must test it. The storage is looked up anew at
// each call and not kept, so a change of the active one is followed.
ISaveStorage* GenericAnalyticsSystem::ActiveSave() const {
    return _saveManager ? &_saveManager->GetActiveStorage() : nullptr;
}

/// Without a save there is no stored location, which counts as the third tier.
ECountryTier GenericAnalyticsSystem::AnalyticsTier() const {
    // The context is asked only when a save manager exists.
    return _saveManager ? _analyticsGlobalContext->GetAnalyticsCountryTier() : ECountryTier::Tier3;
}

bool GenericAnalyticsSystem::IsLetThrough(const std::string& eventName) const {
    // From LogEvent the tier test always holds, because a first-tier player has passed by then. It
    // keeps the answer right when this method is asked on its own.
    return AnalyticsHelper::IsEventForTier23(eventName) && AnalyticsTier() != ECountryTier::Tier1;
}

// The common way out for events that bring their own name and properties. A record whose
// properties are null is sent with no parameters at all, the same as events logged with nullptr.
void GenericAnalyticsSystem::LogRecord(const Tvn::IAnalyticsEvent& record) {
    const Json& properties = record.EventProperties();
    LogEvent(record.EventName(), properties.IsNull() ? nullptr : &properties);
}

// For rewards with nothing to tell but the items themselves. The merge starts from an empty
// object, so the items are the event's only properties.
void GenericAnalyticsSystem::LogItemsAdded(const std::string& eventName, const AnalyticsItems& itemsAdded) {
    Json properties = Json::Object();
    LogEvent(eventName, AnalyticsHelper::MergeItemsAddedDictionary(properties, itemsAdded));
}

// Declared kinds and sessions

void GenericAnalyticsSystem::Track(const TrackedEvent& event) {
    // A kind without parameters is sent with an empty object, not with nullptr. The values are set
    // in the order of the event's list.
    Json properties = Json::Object();
    for (const auto& [key, value] : event.Parameters) {
        properties.Set(key, value);
    }
    LogEvent(std::string(event.Kind.Name()), properties);
}

// Lets a provider refuse some declared kinds by name. The names must match exactly: with
// "storage_life_used" in the list, as the Facebook provider has it, that kind stops here and the
// others go on.
void GenericAnalyticsSystem::TrackUnless(const TrackedEvent& event, std::span<const std::string_view> dropped) {
    if (std::ranges::find(dropped, event.Kind.Name()) == dropped.end()) {
        // The class name is needed. A provider's Track calls this method, so a plain virtual Track
        // would lead back to it and never end.
        GenericAnalyticsSystem::Track(event);
    }
}

void GenericAnalyticsSystem::StartSession(const StartSessionEvent& e) {
    // The session records name themselves, so the event's name is settled in the record's class
    // and not here.
    LogRecord(e);
}

void GenericAnalyticsSystem::EndSession(const EndSessionEvent& e) {
    LogRecord(e);
}

// Level packs

void GenericAnalyticsSystem::DownloadWindowOpened(LevelPackType levelPackType, const std::string& path) {
    // The pack type goes by its enum name and the path under the key "file", as in the other
    // download events.
    LogEvent("download_window_opened", Json::Object({{"levelPackType", NameOf(levelPackType)}, {"file", path}}));
}

void GenericAnalyticsSystem::DownloadWindowClosed(const std::string& loaded, LevelPackType levelPackType,
                                                  const std::string& path, const std::string& error) {
    // The error text goes under the key "response", and it is sent even when empty, so the key is
    // there after a success too.
    LogEvent("download_window_closed",
             Json::Object(
                 {{"loaded", loaded}, {"levelPackType", NameOf(levelPackType)}, {"file", path}, {"response", error}}));
}

void GenericAnalyticsSystem::DownloadFinished(double time, LevelPackType levelPackType, EPackSource /*source*/,
                                              const std::string& path, const std::string& error) {
    // The pack's source is accepted but not sent, here and in DownloadQuit.
    LogEvent(
        "download_finished",
        Json::Object({{"time", time}, {"levelPackType", NameOf(levelPackType)}, {"file", path}, {"response", error}}));
}

void GenericAnalyticsSystem::DownloadQuit(LevelPackType levelPackType, double time, const std::string& loaded,
                                          EPackSource /*source*/, const std::string& path, const std::string& error) {
    // Carries both "loaded" and "time", so a download that was given up shows how far it got and
    // how long it took.
    LogEvent("download_quit", Json::Object({{"loaded", loaded},
                                            {"time", time},
                                            {"levelPackType", NameOf(levelPackType)},
                                            {"file", path},
                                            {"response", error}}));
}

// Levels

void GenericAnalyticsSystem::ChallengeLevelStart(const ChallengeLevelStartEvent& e) {
    // The level events are thin on purpose of the record: each overload takes its own type, and
    // LogRecord reads the name and properties from it. They stay separate virtual methods so that
    // a provider can silence one without touching the rest.
    LogRecord(e);
}

void GenericAnalyticsSystem::ChallengeLevelWon(const ChallengeLevelWonEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::ChallengeLevelLosed(const ChallengeLevelLosedEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::ChallengeLevelQuit(const ChallengeLevelQuitEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::LevelStart(const LevelStartEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::EventLevelStart(const EventLevelStartEvent& e) {
    LogRecord(e);
}

// The level number becomes part of the name: 15 gives "level_15_won" with no parameters, and 16
// gives nothing. The gate then judges the finished name, so each milestone counts as an event of
// its own.
void GenericAnalyticsSystem::DefiniteLevelWon(int levelNumber) {
    if (std::ranges::find(MilestoneLevels, levelNumber) != MilestoneLevels.end()) {
        LogEvent(Format("level_{0}_won", levelNumber), nullptr);
    }
}

void GenericAnalyticsSystem::LevelWon(const LevelWonEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::LevelCustomWon(const LevelCustomWonEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::EventLevelWon(const EventLevelWonEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::LevelLosed(const LevelLosedEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::LevelCustomLosed(const LevelCustomLosedEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::EventLevelLosed(const EventLevelLosedEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::LevelQuit(const LevelQuitEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::LevelCustomQuit(const LevelCustomQuitEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::EventLevelQuit(const EventLevelQuitEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::LevelDeadlockDetected(int levelNumber, EResourceType resourceType) {
    // The resource is sent by its enum name, not its number, so reordering the enum does not alter
    // the data.
    LogEvent("deadlock_detected",
             Json::Object({{"level_number", levelNumber}, {"resource_type", NameOf(resourceType)}}));
}

void GenericAnalyticsSystem::FirstInteractionLoaded() {
    LogEvent("first_interaction_loaded", nullptr);
}

void GenericAnalyticsSystem::FirstInteractionLevelStarted() {
    LogEvent("first_interaction_level_started", nullptr);
}

// Notifications

void GenericAnalyticsSystem::PushNotificationClick(const std::string& notificationId) {
    LogEvent("push_notification_click", Json::Object({{"notification_id", notificationId}}));
}

void GenericAnalyticsSystem::PushNotificationPlanned(const std::string& notificationId) {
    LogEvent("push_notification_planed", Json::Object({{"notification_id", notificationId}}));
}

// Purchases and items

void GenericAnalyticsSystem::ClickBuyButton(const std::string& productId, const std::string& saleName,
                                            const std::string& placement) {
    // The sale's name is optional. When it is empty the "name" key is left out, so a purchase
    // outside a sale has no such property.
    Json properties = Json::Object({{"productId", productId}, {"placement", placement}});
    if (!saleName.empty()) {
        properties.Set("name", saleName);
    }
    LogEvent("click_buy_button", properties);
}

void GenericAnalyticsSystem::InAppPurchaseReceived(const PremiumProduct& product, const std::string& saleName) {
    // The key ends in a blank, and the receivers read it so.
    Json properties = Json::Object({{"product_id ", product.Id}});
    if (!saleName.empty()) {
        properties.Set("name", saleName);
    }
    // The contents are added after the product's id and sale name, so one event describes the
    // whole purchase. Its keys depend on what the product holds.
    AddProductContents(properties, product);
    LogEvent("inapp_purchase_received", properties);
}

void GenericAnalyticsSystem::FirstPurchase() {
    LogEvent("first_purchase", nullptr);
}

void GenericAnalyticsSystem::AdException(EAdPlacement placement, int exceptionId, const std::string& reason) {
    // The reason text is sent as "exception_message", next to the numeric id.
    LogEvent("ad_exception",
             Json::Object(
                 {{"ad_placement", NameOf(placement)}, {"exception_message", reason}, {"exception_id", exceptionId}}));
}

void GenericAnalyticsSystem::ItemPurchase(EAnalyticsItemType itemType, int count, float price) {
    LogEvent("item_purchase", Json::Object({{"item_type", NameOf(itemType)}, {"count", count}, {"price", price}}));
}

void GenericAnalyticsSystem::ItemForFree(EAnalyticsItemType itemType, int count, EBuyItemReason reason) {
    // One answer picks both the name and the spelling of the reason. AdChest gives "item_for_ad"
    // with the reason in underscore form, while a reason outside IsForAd gives "item_for_free"
    // with the enum name unchanged.
    const bool isForAd = IsForAd(reason);
    LogEvent(isForAd ? "item_for_ad" : "item_for_free",
             Json::Object({{"item_type", NameOf(itemType)},
                           {"count", count},
                           {"reason", isForAd ? UnderscoreNameOf(reason) : NameOf(reason)}}));
}

void GenericAnalyticsSystem::InAppError(BuyRequestFailureReason buyRequestFailureReason) {
    // The failure is sent by name only, so nothing in the event tells which product was being
    // bought.
    LogEvent("purchase_error", Json::Object({{"reason", NameOf(buyRequestFailureReason)}}));
}

void GenericAnalyticsSystem::SaleChestClick(const std::string& name, const std::string& productId) {
    LogEvent("sale_chest_click", Json::Object({{"name", name}, {"product_id", productId}}));
}

void GenericAnalyticsSystem::RestorePurchases(bool restored) {
    LogEvent("restore_purchase", Json::Object({{"result", restored}}));
}

// Settings

void GenericAnalyticsSystem::SupportButtonClick(int level) {
    LogEvent("support_button", Json::Object({{"level_number", level}}));
}

void GenericAnalyticsSystem::PrivacyButtonClick() {
    LogEvent("privacy_button", nullptr);
}

void GenericAnalyticsSystem::SavesConflict(const std::string& channel) {
    LogEvent("saves_conflict", Json::Object({{"channel", channel}}));
}

void GenericAnalyticsSystem::SaveConnection(const std::string& apiName) {
    // The channel is put in lower case here and on disconnection, so differently cased API names
    // count as one. SavesConflict sends its channel just as it is given.
    LogEvent("saves_connection", Json::Object({{"channel", ToLower(apiName)}}));
}

void GenericAnalyticsSystem::SaveDisconnection(const std::string& apiName) {
    LogEvent("saves_disconnection", Json::Object({{"channel", ToLower(apiName)}}));
}

// Profiling

void GenericAnalyticsSystem::TimeProfiler(const std::string& profileName, const ProfilerTimes& records) {
    // All the timings go out in one event, each under its own key next to "profileName". The keys
    // come from the caller, so that name should not be used for a timing.
    Json properties = Json::Object({{"profileName", profileName}});
    for (const auto& [key, milliseconds] : records) {
        properties.Set(key, milliseconds);
    }
    LogEvent("time_profiler", properties);
}

void GenericAnalyticsSystem::LevelPerformance(const ProfilerRecords& records) {
    // One event for each record, unlike TimeProfiler. Empty entries are skipped, and the zone that
    // keys the map is not sent.
    for (const auto& [zone, record] : records) {
        if (record) {
            LogEvent("level_performance", PerformanceProperties(*record));
        }
    }
}

// Lives and retention

void GenericAnalyticsSystem::NoLifes() {
    LogEvent("no_lifes", nullptr);
}

void GenericAnalyticsSystem::UserReturnedRolling(int i) {
    // The day is part of the name and not a property: 7 gives "returned_on_d7", while UserReturned
    // gives "returned_on_d7_r" for the same day.
    LogEvent(Format("returned_on_d{0}", i), nullptr);
}

void GenericAnalyticsSystem::UserReturned(int day) {
    // "_r" marks the classic retention, not the rolling one; the receivers rely on the names.
    LogEvent(Format("returned_on_d{0}_r", day), nullptr);
}

// Rating

void GenericAnalyticsSystem::RateV3(ERating rating) {
    // The rating methods share the name "rate_window" and differ only in their properties, so the
    // receivers must tell the window's variants apart by the keys present.
    LogEvent("rate_window", Json::Object({{"rating", NameOf(rating)}}));
}

void GenericAnalyticsSystem::RateV4(ERating rating, ERateTrigger trigger, int stars) {
    LogEvent("rate_window", Json::Object({{"rating", NameOf(rating)}, {"reason", NameOf(trigger)}, {"stars", stars}}));
}

void GenericAnalyticsSystem::RateV5(RateWindowType windowType, RateState state, int stars) {
    LogEvent("rate_window",
             Json::Object({{"window_type", NameOf(windowType)}, {"state", NameOf(state)}, {"stars", stars}}));
}

void GenericAnalyticsSystem::RateGP() {
    // Sent without properties, as this variant has no rating or state to report.
    LogEvent("rate_window", nullptr);
}

// Rewards

void GenericAnalyticsSystem::DailyRewardReceived(int day, const AnalyticsItems& itemsAdded) {
    Json properties = Json::Object();
    AnalyticsHelper::MergeItemsAddedDictionary(properties, itemsAdded);
    // Set after the items are merged, so an item with the same key cannot replace the day. It is
    // sent as text: day 3 becomes "3".
    properties.Set("day", Format("{0}", day));
    LogEvent("daily_reward_received", properties);
}

void GenericAnalyticsSystem::UpdateRequired(const std::string& version) {
    LogEvent("min_version", Json::Object({{"version", version}}));
}

void GenericAnalyticsSystem::ResourceChestRewardReceived(const AnalyticsItems& itemsAdded) {
    // The chest rewards differ only in the event's name. LogItemsAdded builds the properties the
    // same way for each.
    LogItemsAdded("resource_chest_reward_received", itemsAdded);
}

void GenericAnalyticsSystem::WinStarChestRewardReceived(const AnalyticsItems& itemsAdded) {
    LogItemsAdded("stars_chest_reward_received", itemsAdded);
}

void GenericAnalyticsSystem::ChallengeChestRewardReceived(const AnalyticsItems& itemsAdded) {
    LogItemsAdded("challenge_chest_reward_received", itemsAdded);
}

void GenericAnalyticsSystem::LevelChestRewardReceived(const AnalyticsItems& itemsAdded) {
    LogItemsAdded("levels_chest_reward_received", itemsAdded);
}

void GenericAnalyticsSystem::AdBoosterChestRewardReceived(const AnalyticsItems& itemsAdded) {
    LogItemsAdded("ad_booster_chest_reward_received", itemsAdded);
}

void GenericAnalyticsSystem::EventChestRewardReceived(const AnalyticsItems& itemsAdded, int proofAdded,
                                                      const std::string& eventId, const std::string& eventType) {
    // The chest's own facts are laid down first and the items are merged into the same object, so
    // both end up side by side at one level.
    Json properties = Json::Object({{"proof_added", proofAdded}, {"event_id", eventId}, {"event_type", eventType}});
    LogEvent("event_chest_reward_received", AnalyticsHelper::MergeItemsAddedDictionary(properties, itemsAdded));
}

void GenericAnalyticsSystem::LetterOpened(const std::string& mailId, const AnalyticsItems& itemsAdded) {
    Json properties = Json::Object({{"mail_id", mailId}});
    LogEvent("letter_opened", AnalyticsHelper::MergeItemsAddedDictionary(properties, itemsAdded));
}

// Ads

void GenericAnalyticsSystem::AdRewardedVideoWatched(const AdSignal& adSignal, int /*count*/) {
    // The pointer leads into the caller's signal and is used only within this call. It is null
    // when the ad came without impression data, and AdProperties then sends the type and placement
    // alone.
    const AdImpressionData* impression = adSignal.ImpressionData ? &*adSignal.ImpressionData : nullptr;
    Json properties = AdProperties(adSignal.AdType, adSignal.AdPlacement, impression);
    // An ad without a reward merges an empty list and adds nothing. The count parameter is not
    // sent.
    AnalyticsHelper::MergeItemsAddedDictionary(properties, adSignal.Reward.value_or(AnalyticsItems{}));
    LogEvent("ad_rewarded_video", properties);
}

void GenericAnalyticsSystem::AdInterstitialWatched(EAdType adType, EAdPlacement adPlacement,
                                                   const AdImpressionData* impressionData) {
    // No items are merged, as an interstitial gives no reward to report here.
    LogEvent("ad_interstitial", AdProperties(adType, adPlacement, impressionData));
}

// Teams

void GenericAnalyticsSystem::CreateTeam(const std::string& teamName, bool isOpen, int minLevel) {
    LogEvent("create_team", Json::Object({{"team_name", teamName}, {"is_open", isOpen}, {"min_level", minLevel}}));
}

void GenericAnalyticsSystem::JoinTeam(const std::string& teamName, const std::string& teamId) {
    LogEvent("join_team", Json::Object({{"team_name", teamName}, {"team_id", teamId}}));
}

void GenericAnalyticsSystem::LeaveTeam(const std::string& teamName, const std::string& teamId) {
    LogEvent("leave_team", Json::Object({{"team_name", teamName}, {"team_id", teamId}}));
}

void GenericAnalyticsSystem::TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                                               EChangeOwnerReason changeOwnerResult) {
    // The new leader's name and the reason for the change go together, so a handover can be told
    // from other causes by the enum's name.
    LogEvent("team_leader_changed",
             Json::Object(
                 {{"team_name", teamName}, {"new_leader_name", newLeaderName}, {"reason", NameOf(changeOwnerResult)}}));
}

void GenericAnalyticsSystem::TeamPlayerKicked(const std::string& teamName, const std::string& kickedName) {
    LogEvent("team_player_kicked", Json::Object({{"team_name", teamName}, {"name", kickedName}}));
}

void GenericAnalyticsSystem::RequestTeamHelp() {
    LogEvent("ask_life", nullptr);
}

void GenericAnalyticsSystem::SendTeamHelp(int currencyAdded) {
    LogEvent("send_life", Json::Object({{"currency_added", currencyAdded}}));
}

void GenericAnalyticsSystem::FBConnection(EFBConnectionResult result, int currencyAdded) {
    // The result is put in lower case, unlike most enum values here, which keep the case of their
    // names.
    LogEvent("fb_connection", Json::Object({{"result", LowerNameOf(result)}, {"currency_added", currencyAdded}}));
}

// Configuration

void GenericAnalyticsSystem::ConfigUpdated(const std::string& previousVersion, const std::string& version,
                                           const std::string& name) {
    LogEvent("config_update",
             Json::Object({{"previous_version", previousVersion}, {"current_version", version}, {"name", name}}));
}

void GenericAnalyticsSystem::UpdateGame(int currencyAdded) {
    LogEvent("config_update", Json::Object({{"currency_added", currencyAdded}}));
}

// Timed events

void GenericAnalyticsSystem::GuiltyWindow(const std::string& choice) {
    LogEvent("guilty_window", Json::Object({{"choice", choice}}));
}

void GenericAnalyticsSystem::EventStarted(const std::string& eventId, const Engine::DateTime& date,
                                          const std::string& eventType) {
    // The date is turned into text by its own ToString, in the same way as in EventLosed, so the
    // start dates of both events can be compared.
    LogEvent("event_started",
             Json::Object({{"event_id", eventId}, {"start_date", date.ToString()}, {"event_type", eventType}}));
}

void GenericAnalyticsSystem::EventWon(const std::string& eventId, const std::string& eventType, int eventAttempt,
                                      const AnalyticsItems& itemsAdded) {
    Json properties = Json::Object({{"event_id", eventId}, {"event_type", eventType}});
    // The attempt is sent for this one type only, and the comparison respects case. For other
    // types the argument is ignored and the key is absent.
    if (eventType == StrikeFiveType) {
        properties.Set("event_attempt", eventAttempt);
    }
    LogEvent("event_won", AnalyticsHelper::MergeItemsAddedDictionary(properties, itemsAdded));
}

void GenericAnalyticsSystem::EventLosed(const std::string& eventId, float closeness, const std::string& eventType,
                                        int eventAttempt, const Engine::DateTime& startDate, int maxEventLevel) {
    Json properties = Json::Object({{"event_id", eventId},
                                    {"closeness", closeness},
                                    {"event_type", eventType},
                                    {"start_date", startDate.ToString()}});
    // The same type test as in EventWon, but a loss also reports the highest level reached. For
    // other types both arguments are ignored.
    if (eventType == StrikeFiveType) {
        properties.Set("max_event_level", maxEventLevel);
        properties.Set("event_attempt", eventAttempt);
    }
    LogEvent("event_losed", properties);
}

// Windows

void GenericAnalyticsSystem::SurveyWindowOpened(bool result) {
    // The flag is sent as a word: true gives "filled_out" and false gives "skipped".
    LogEvent("survey_window_opened", Json::Object({{"result", result ? "filled_out" : "skipped"}}));
}

void GenericAnalyticsSystem::RecommendedBoostWindow(ERecommendedBoostStatus status) {
    LogEvent("recommended_boost_used", Json::Object({{"result", LowerNameOf(status)}}));
}

void GenericAnalyticsSystem::LowOnCoins(int level, int count) {
    LogEvent("low_on_coins", Json::Object({{"level", level}, {"coins", count}}));
}

void GenericAnalyticsSystem::NoAdsOffer(ENoAdsOfferStatus status) {
    // The status goes into the name, and the whole name is then put in lower case. The gate
    // therefore sees a separate event for each status, and a list of admitted names needs the full
    // name and not just the common start.
    LogEvent(ToLower(Format("no_ads_offer_{0}", status)), nullptr);
}

// Live-ops

void GenericAnalyticsSystem::BalancyPromoButtonEnabled(const BalancyPromoButtonEnabledEvent& e) {
    // The promo and test events are records too, so they pass the same gate as the rest. A
    // provider that does not want the promo ones overrides them with empty bodies.
    LogRecord(e);
}

void GenericAnalyticsSystem::BalancyPromoButtonClick(const BalancyPromoButtonClickEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::BalancyPromoButtonClickPlay(const BalancyPromoButtonClickPlayEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::BalancyAbTestStarted(const BalancyAbTestStartedEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::BalancyAbTestEnded(const BalancyAbTestEndedEvent& e) {
    LogRecord(e);
}

void GenericAnalyticsSystem::EconomyMigration(const EconomyMigrationEvent& e) {
    // Sent like any other record, so the cut-off can hold it back too.
    LogRecord(e);
}

}  // namespace Game
