/*
 * Keeps a table of analytics user properties in step with the game and sends it to the analytics
 * and the crash reporter. Initialize subscribes to the game's signals and then fills the table
 * from the active save and the managers. After that, each signal's handler updates the properties
 * it concerns, and most of them end in SyncProperties, which sends the table as a whole. Some
 * handlers also maintain counters and versions in the save, which a later full refresh reads back.
 * A changed remote config is reported by a routine that waits until the network is up and the
 * event and team data have arrived.
 */
#include "analytics/properties/analytics_properties_handler.h"

#include <cmath>
#include <limits>

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_global_context.h"
#include "analytics/analytics_signals.h"
#include "analytics/analytics_user_properties.h"
#include "analytics/game_analytics.h"
#include "analytics/i_apps_flyer_analytics_system.h"
#include "analytics/providers/googleplay/google_play_advertising_id.h"
#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "config/experiments/ab_test_manager.h"
#include "config/remote/remote_settings_manager.h"
#include "config/remote/remote_settings_signals.h"
#include "config/version/groups.h"
#include "content/bundles/addressable_manager.h"
#include "content/network/network_manager.h"
#include "content/network/network_signals.h"
#include "core/context/configs.h"
#include "core/context/game_version.h"
#include "core/localization/language.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/device/device.h"
#include "level/stars/star_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_manager.h"
#include "meta/boosters/booster_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_signals.h"
#include "meta/events/i_event.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_signals.h"
#include "meta/lives/energy_storage.h"
#include "meta/lives/energy_storage_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/analytics/crash/crash_reporter.h"
#include "shop/premium_market_signals.h"
#include "social/accounts/social_system.h"
#include "social/accounts/social_system_signals.h"
#include "social/accounts/social_systems.h"

namespace Game {

namespace {

// Stands for an empty or absent config version, both when versions are compared and when one is
// stored or reported.
constexpr std::string_view NoPatch = "a";
constexpr std::string_view NoName = "none";

/// A property as a crash report's note: its text, or none for no value.
std::optional<std::string> MetadataOf(const Json& value) {
    return value.IsNull() ? std::nullopt : std::optional(value.ToText());
}
// Shown for a player without a team, and for the team and user names until their signals arrive.
constexpr std::string_view NoTeam = "-";

void Trace(const std::string& text) {
    Log::Trace(GameLogTag::Analytics, text);
}

/// "MacOS", "Win", "IOS", "Android", "Web" or "Unknown", "_", and the store's short name.
std::string DevicePlatform() {
    const Configs& configs = Configs::Get();
    std::string platform = "Unknown";
    switch (configs.Platform) {
        case RuntimePlatform::MacOS:
            platform = "MacOS";
            break;
        case RuntimePlatform::Windows:
        case RuntimePlatform::WindowsStoreX86:
        case RuntimePlatform::WindowsStoreX64:
        case RuntimePlatform::WindowsStoreArm:
            platform = "Win";
            break;
        case RuntimePlatform::IPhone:
            platform = "IOS";
            break;
        case RuntimePlatform::Android:
            platform = "Android";
            break;
        case RuntimePlatform::Web:
            platform = "Web";
            break;
        default:
            break;
    }
    // The order is a priority, as the first flag that is set decides. An Android build with
    // IsGoogle gives "Android_GP", and one with no store flag gives "Android_Unknown".
    const std::pair<bool, const char*> stores[] = {{configs.IsAppStore, "AS"},  {configs.IsGoogle, "GP"},
                                                   {configs.IsMicrosoft, "MS"}, {configs.IsAmazon, "Amazon"},
                                                   {configs.IsSteam, "Steam"},  {configs.IsVK, "VK"}};
    std::string store = "Unknown";
    for (const auto& [isStore, name] : stores) {
        if (isStore) {
            store = name;
            break;
        }
    }
    return platform + "_" + store;
}

/// Whole seconds, toward zero and at most the largest integer; an endless or negative time counts as none.
int InfiniteLifeSeconds(double seconds) {
    // These values have to be sorted out before the cast below, because converting a NaN or an
    // out-of-range double to int is undefined behaviour.
    if (std::isnan(seconds) || std::isinf(seconds) || seconds < 0) {
        return 0;
    }
    // 90.7 becomes 90, and 3000000000 becomes 2147483647.
    return seconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
}

}  // namespace

// Subscribing comes first so that a signal fired during the refresh already finds its handler. The
// location step comes after the refresh has pushed and does not push itself, so the tier it sets
// goes out with the next sync.
void AnalyticsPropertiesHandler::Initialize() {
    Subscribe();
    RefreshProperties();
    RefreshAnalyticsLocation();
}

// The handlers hold this object's address, so this has to run before the object is destroyed.
void AnalyticsPropertiesHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

// Registers each handler under this object, which is what lets Dispose remove them together. The
// lambdas keep a reference to the properties object obtained here, so that object must live as
// long as the subscriptions.
void AnalyticsPropertiesHandler::Subscribe() {
    SignalBus& bus = *_signalBus;
    AnalyticsUserProperties& properties = *_properties;
    bus.Subscribe<AnalyticsLevelProgressSignal>(this, [this, &properties](const AnalyticsLevelProgressSignal& signal) {
        // The signal counts levels from zero and the property from one. With a MaxLevel of 100,
        // level 99 is reported as 100 and still ordinary, while level 100 is reported as 101 and
        // in challenge mode. RefreshProperties applies the same two rules to the saved level.
        properties.SetLevelProgress(signal.Level + 1);
        properties.SetChallengeMode(signal.Level >= _gameManager->GetGameSettings().MaxLevel);
        SyncProperties();
    });
    bus.Subscribe<AnalyticsChallengeSerialNumberChangedSignal>(this, [this, &properties](const auto&) {
        // The serial number is asked for by major version, so the count read here is the one that
        // belongs to the running version.
        properties.SetChallengeSerialNumber(
            _saveManager->GetActiveStorage().GetChallengeLevelSerialNumber(_gameVersion->MajorVersion()));
        SyncProperties();
    });
    bus.Subscribe<EnergyCountChangedSignal>(this, [this, &properties](const EnergyCountChangedSignal& signal) {
        // The count and the maximum come with the signal, while fullness and the endless time are
        // asked of the energy manager.
        properties.SetLifeCount(signal.Count);
        properties.SetMaxLifeCount(signal.MaxCount);
        properties.SetIsLifeFull(IsLifeFull());
        UpdateInfiniteLifeTime();
        SyncProperties();
    });
    bus.Subscribe<BonusSpentSignal>(this, [this, &properties](const BonusSpentSignal& signal) {
        // The item property is updated before UpdateCoinsInItems, because that call does the push
        // for this handler. The three item handlers below rely on the same order.
        _bonusManager->UpdateBonusUserProperty(properties, signal.BonusType);
        UpdateCoinsInItems();
    });
    bus.Subscribe<BoosterSpentSignal>(this, [this, &properties](const BoosterSpentSignal& signal) {
        _boosterManager->UpdateBoosterUserProperty(properties, signal.BoosterType);
        _boosterManager->InitUserProperties(properties);
        UpdateCoinsInItems();
    });
    bus.Subscribe<BonusAcquireSignal>(this, [this, &properties](const auto&) {
        // Reads all bonuses again and does not look at which one was acquired.
        _bonusManager->InitUserProperties(properties);
        UpdateCoinsInItems();
    });
    bus.Subscribe<BoosterAcquireSignal>(this, [this, &properties](const auto&) {
        _boosterManager->InitUserProperties(properties);
        UpdateCoinsInItems();
    });
    bus.Subscribe<CoinsUpdatedSignal>(this, [this, &properties](const CoinsUpdatedSignal& signal) {
        // A coin change without this flag is not reported here. The new balance then goes out with
        // the next flagged change or full refresh.
        if (signal.UpdateAnalytics) {
            properties.SetCurrencyInCoins(signal.Count);
            SyncProperties();
        }
    });
    bus.Subscribe<StarsUpdatedSignal>(this, [this, &properties](const StarsUpdatedSignal& signal) {
        properties.SetStarCount(signal.Count);
        SyncProperties();
    });
    // Here, and where other member functions are passed, the handler's parameter type tells which
    // signal it is for.
    bus.Subscribe(this, &AnalyticsPropertiesHandler::OnGameStateChanged);
    bus.Subscribe<RemoteSettingsLoadedSignal>(this, [this](const auto&) { OnRemoteSettingsLoaded(); });
    bus.Subscribe<LevelGroupChangedSignal>(this, [this, &properties](const auto&) {
        properties.SetLevelGroup(_saveManager->GetActiveStorage().GetLevelGroup());
        SyncProperties();
    });
    bus.Subscribe<UserRegisteredOnBackendSignal>(this, [this, &properties](const auto&) {
        // Registration is when the backend's id becomes known, so it replaces whatever the first
        // refresh found in the description.
        properties.SetUserID(_backendManager->AuthDescription().userDescription.id);
        SyncProperties();
    });
    bus.Subscribe(this, &AnalyticsPropertiesHandler::OnConversionData);
    bus.Subscribe<LocalizationChangedSignal>(this, [this, &properties](const auto&) {
        properties.SetLanguage(BackendLanguageCode(_localizationSystem->CurrentLocalization()));
        SyncProperties();
    });
    bus.Subscribe<EnergyStorageUpdatedSignal>(this, [this, &properties](const auto&) {
        properties.SetLifeInStorage(static_cast<int>(_energyStorageManager->GetStoredEnergy().size()));
        properties.SetStorageIsFull(_energyStorageManager->IsFull());
        UpdateInfiniteLifeTime();
        SyncProperties();
    });
    bus.Subscribe(this, &AnalyticsPropertiesHandler::OnAdShown);
    bus.Subscribe<AnalyticsMessageCountIncreaseSignal>(this, [this, &properties](const auto&) {
        ISaveStorage& save = _saveManager->GetActiveStorage();
        // The counter is raised here and not by the sender, so each signal counts as one message.
        // The property is then read back from the save to keep the two equal.
        save.IncreaseMessageCount();
        properties.SetMessageCount(save.GetMessageCount());
        SyncProperties();
    });
    bus.Subscribe(this, &AnalyticsPropertiesHandler::OnTeamInfo);
    bus.Subscribe(this, &AnalyticsPropertiesHandler::OnUserInfo);
    bus.Subscribe<EventUpdatedSignal>(this, [this](const auto&) { OnEventsUpdated(); });
    bus.Subscribe<LowOnCoinsSignal>(this, [this, &properties](const auto&) {
        ISaveStorage& save = _saveManager->GetActiveStorage();
        save.IncreaseLowOnCoinsCount();
        // It travels with the next push.
        properties.SetLowOnCoins(save.GetLowOnCoinsCount());
    });
    bus.Subscribe<FacebookLoginChangedSignal>(this, [this](const auto&) { OnLoginChanged(); });
    bus.Subscribe<SocialSystemLoginChangedSignal>(this, [this](const auto&) { OnLoginChanged(); });
    bus.Subscribe<MedalUpdatedSignal>(this, [this, &properties](const MedalUpdatedSignal& signal) {
        properties.SetChallengeMedalCount(signal.MedalCount);
        SyncProperties();
    });
    // Runs the full refresh again, since values taken from the backend and the remote settings may
    // differ from those of the first pass.
    bus.Subscribe<ServerApiLoadedSignal>(this, [this](const auto&) { RefreshProperties(); });
    bus.Subscribe<LocationInfoUpdatedSignal>(this, [this](const auto&) {
        // RefreshAnalyticsLocation only fills in the tier, so the push has to follow it.
        RefreshAnalyticsLocation();
        SyncProperties();
    });
    bus.Subscribe<NetworkStatusChangedSignal>(this, [this, &properties](const auto&) {
        // The status and the CDN are read afresh from their managers, as the signal's content is
        // not used.
        properties.SetInternetConnection(_networkManager->GetNetworkStatus());
        properties.SetCDN(_addressableManager->CDN());
        SyncProperties();
    });
    bus.Subscribe(this, &AnalyticsPropertiesHandler::OnSomeRemoteSettingsLoaded);
    bus.Subscribe<PremiumMarketIAPPurchaseSignal>(this, [this](const auto&) {
        // UpdatePurchases does not push, so this handler does.
        UpdatePurchases();
        SyncProperties();
    });
    bus.Subscribe<FirebaseInitializedSignal>(this, [this](const auto&) {
        _properties->SetCrashlyticsId(Device::GetId());
        SyncProperties();
    });
}

// Sends the complete table each time and not just what changed, so a property set without a push
// goes out with the next one. The analytics receive the table as one object, the crash reporter
// one entry per property.
void AnalyticsPropertiesHandler::SyncProperties() {
    const Json& properties = _properties->GetJson();
    _analytics->UpdateUserProperties(properties);
    // The test groups go to the analytics alone.
    for (const JsonMember& property : properties.Members()) {
        // The text is looked for anywhere in the key and not just at its start, so a key like
        // "x_ab_test_y" is held back as well.
        if (property.Key.find("ab_test_") == std::string::npos) {
            _crashReporter->SetMetadata(property.Key, MetadataOf(property.Value));
        }
    }
}

// Fills the table anew from the save and the managers, without relying on what earlier signals
// left in it. A property that a signal handler maintains generally needs its counterpart here, or
// it stays unset after a start until that signal fires.
void AnalyticsPropertiesHandler::RefreshProperties() {
    AnalyticsUserProperties& properties = *_properties;
    ISaveStorage& save = _saveManager->GetActiveStorage();
    _bonusManager->InitUserProperties(properties);
    _boosterManager->InitUserProperties(properties);
    properties.SetCurrencyInCoins(_coinManager->GetCount());
    properties.SetCurrencyInItems(_globalContext->GetCoinsInItems());
    properties.SetUserID(_backendManager->AuthDescription().userDescription.id);
    properties.SetLifeCount(_energyManager->GetCurrentEnergy());
    properties.SetMaxLifeCount(_energyManager->GetMaximumEnergy());
    properties.SetIsLifeFull(IsLifeFull());
    properties.SetLevelProgress(save.GetCurrentLevel() + 1);
    properties.SetChallengeSerialNumber(save.GetChallengeLevelSerialNumber(_gameVersion->MajorVersion()));
    properties.SetChallengeMode(save.GetCurrentLevel() >= _gameManager->GetGameSettings().MaxLevel);
    properties.SetLevelGroup(save.GetLevelGroup());
    properties.SetGameVersion(GetFullAppVersion());
    // Records the version under which analytics first ran for this save. It is written only while
    // empty, so later updates leave it alone, and it must be settled before SetStartGameVersion
    // reads it below.
    if (save.GetAnalyticsStartVersion().empty()) {
        save.SetAnalyticsStartVersion(GetFullAppVersion());
    }
    properties.SetDevicePlatform(DevicePlatform());
    properties.SetStartGameVersion(save.GetAnalyticsStartVersion());
    properties.SetLanguage(BackendLanguageCode(_localizationSystem->CurrentLocalization()));
    properties.SetMessageCount(save.GetMessageCount());
    properties.SetStorageIsFull(_energyStorageManager->IsFull());
    properties.SetLifeInStorage(static_cast<int>(_energyStorageManager->GetStoredEnergy().size()));
    properties.SetAdRewardedWatched(save.GetRewardedAdWatchesCount());
    properties.SetAdInterstitialWatched(save.GetInterstitialAdWatchesCount());
    properties.SetSystemTotalRAM(Device::Facts().MemoryMegabytes);
    properties.SetCrashlyticsId(Device::GetId());
    properties.SetLowOnCoins(save.GetLowOnCoinsCount());
    properties.SetFacebookConnected(IsAttached(AuthenticationType::Facebook));
    properties.SetEventConfigVersion(_remoteSettingsManager->GetStrike5PatchVersion());
    properties.SetConfigVersion(_remoteSettingsManager->GetVersion());
    properties.SetAdWatchedTotals(save.GetAdWatchesCount());
    // Sets the four purchase properties without a push of its own.
    UpdatePurchases();
    properties.SetLastSaveConnected(save.GetLastSaveConnected());
    // It pushes once, before the table is whole.
    UpdateInfiniteLifeTime();
    properties.SetGPGSConnected(IsAttached(AuthenticationType::GooglePlay));
    // Lets the test manager put its own entries into the same table.
    _abTestManager->InitUserProperties(properties);
    properties.SetAppsFlyerCampaign(save.GetAppsFlyerCampaign());
    properties.SetAppsFlyerMediaSource(save.GetAppsFlyerMediaSource());
    properties.SetAppsFlyerAdgroup(save.GetAppsFlyerAdgroup());
    // The save is not asked for the team names, so a refresh starts them at the placeholder, and
    // OnTeamInfo and OnUserInfo supply the real ones.
    properties.SetTeamUserName(NoTeam);
    properties.SetTeamName(NoTeam);
    properties.SetCDN(_addressableManager->CDN());
    // The AppsFlyer system is optional; without it the id is an empty string.
    properties.SetAppsFlyerId(_appsFlyer ? _appsFlyer->GetAppsFlyerId() : std::string());
    // Whenever it comes, without a push of its own.
    GooglePlayAdvertisingId::GetAdvertisingId(
        [properties = _properties.Get()](const std::string& id) { properties->SetAdvertisingId(id); });
    properties.SetBalancyAdsConfig(save.GetBalancyAdsConfig());
    properties.SetBalancyAdsSegmentation(save.GetBalancyAdsSegmentation());
    properties.SetUaAbTestBalance(save.GetUaAbTestBalance());
    properties.SetUaAbTestPatchLevel(save.GetUaAbTestPatchLevel());
    properties.SetUaAbTestPatchStrike5(save.GetUaAbTestPatchStrike5());
    // This push carries the whole table, including what was set after UpdateInfiniteLifeTime.
    SyncProperties();
    Trace("Refresh && resync user properties");
}

// Does not push; callers that need the tier sent at once have to call SyncProperties afterwards.
void AnalyticsPropertiesHandler::RefreshAnalyticsLocation() {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    const LocationDescription location = save.GetLocationInfo();
    _properties->SetTier(location.tier);
    // The providers' cut-off keeps to the tier of the first location seen; "country_tier" follows the present one.
    if (!save.GetLocationForAnalytics()) {
        save.SetLocationForAnalytics(location);
        Trace("New location_for_analytics\n" + location.ToString());
    }
}

std::string AnalyticsPropertiesHandler::GetFullAppVersion() const {
    return Format("{0}-{1}-{2}", _gameVersion->Version, _remoteSettingsManager->GetVersion(),
                  EnumName(_saveManager->GetActiveStorage().GetLevelGroup()));
}

// Polled by ReportConfigWhenSynced. OnEventsUpdated and OnTeamInfo raise the two flags, while the
// network status is asked at each check, so losing the connection holds a waiting report back.
bool AnalyticsPropertiesHandler::IsAllPropertiesSynced() const {
    return _networkManager->GetNetworkStatus() != NetworkManager::ENetworkStatus::None && _isEventsSynced &&
           _isTeamsSynced;
}

// Pushes by itself, so properties that should travel along must be set before the call.
void AnalyticsPropertiesHandler::UpdateInfiniteLifeTime() {
    _properties->SetTimeInfiniteLife(InfiniteLifeSeconds(_energyManager->GetLastInfinityTime()));
    SyncProperties();
}

bool AnalyticsPropertiesHandler::IsLifeFull() const {
    // Endless lives count as full whatever the current number is.
    return _energyManager->IsFull() || _energyManager->IsInfinity();
}

// Recomputes what the player's items are worth in coins after their number has changed, and
// pushes. Handlers that end with this call need no SyncProperties of their own.
void AnalyticsPropertiesHandler::UpdateCoinsInItems() {
    _properties->SetCurrencyInItems(_globalContext->GetCoinsInItems());
    SyncProperties();
}

// A social system that is not present counts as not attached, so platforms without it report
// false.
bool AnalyticsPropertiesHandler::IsAttached(AuthenticationType type) const {
    const ISocialSystem* system = _socialSystems->Find(type);
    return system && system->IsAttached();
}

// As with IsAttached, an absent system gives false.
bool AnalyticsPropertiesHandler::IsLogged(AuthenticationType type) const {
    const ISocialSystem* system = _socialSystems->Find(type);
    return system && system->IsLogged();
}

void AnalyticsPropertiesHandler::OnLoginChanged() {
    // The full refresh asks whether the profiles are attached to the backend's; a log-in tells whether they are in.
    _properties->SetFacebookConnected(IsLogged(AuthenticationType::Facebook));
    _properties->SetLastSaveConnected(_saveManager->GetActiveStorage().GetLastSaveConnected());
    _properties->SetGPGSConnected(IsLogged(AuthenticationType::GooglePlay));
    SyncProperties();
}

// Copies the purchase figures from the save. It must run after the purchase has been entered
// there, and the caller has to push.
void AnalyticsPropertiesHandler::UpdatePurchases() {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    _properties->SetTotalRevenue(save.GetTotalRevenue());
    _properties->SetNumberOfPurchase(save.GetNumberOfPurchase());
    _properties->SetMaxPrice(save.GetMaximumPayUser());
    _properties->SetLastPurchase(save.GetLastPurchase());
}

// Reacts to two states only. Entering the menu refreshes the tier and the endless life time,
// loading a level just the latter, and other states return without a push.
void AnalyticsPropertiesHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Menu) {
        RefreshAnalyticsLocation();
    } else if (signal.NewGameState != GameState::LevelLoading) {
        return;
    }
    UpdateInfiniteLifeTime();
    SyncProperties();
}

// Runs for the general settings signal and is also called by OnSomeRemoteSettingsLoaded when a
// single config has changed.
void AnalyticsPropertiesHandler::OnRemoteSettingsLoaded() {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    const std::string version = _remoteSettingsManager->GetVersion();
    _properties->SetGameVersion(GetFullAppVersion());
    _properties->SetConfigName(_remoteSettingsManager->GetConfigName());
    _properties->SetConfigVersion(version);
    _properties->SetUaAbTestBalance(save.GetUaAbTestBalance());
    // The save is written only when the loaded version differs from the stored one, which spares a
    // write on an ordinary start.
    if (save.GetLatestConfigVersion() != version) {
        save.SetLatestActiveVersion(version);
        _saveManager->Save();
    }
    SyncProperties();
}

// Keeps three of the received keys in the save and ignores the others. RefreshProperties takes the
// saved values from there into the table.
void AnalyticsPropertiesHandler::OnConversionData(const AppsFlyerConversionDataReceived& signal) {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    for (const auto& [key, value] : signal.Properties) {
        if (key == "campaign") {
            save.SetAppsFlyerCampaign(value);
        } else if (key == "media_source") {
            save.SetAppsFlyerMediaSource(value);
        } else if (key == "adgroup") {
            save.SetAppsFlyerAdgroup(value);
        }
    }
    SyncProperties();
    // Fired after the loop, so that a listener reading the save finds the new values.
    _signalBus->Fire(AppsFlyerConversionDataUpdated{});
}

void AnalyticsPropertiesHandler::OnAdShown(const AdSignal& signal) {
    // Counts an ad once it has been shown; the other states of the same ad and all banners are
    // left out.
    if (signal.AdState != EAdState::Showed || signal.AdType == EAdType::Banner) {
        return;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // The counters live in the save and are raised before they are read back, so each property
    // includes the ad just shown.
    if (signal.AdType == EAdType::RewardedVideo) {
        save.IncreaseRewardedAdWatchesCount();
        _properties->SetAdRewardedWatched(save.GetRewardedAdWatchesCount());
    } else {
        save.IncreaseInterstitialAdWatchesCount();
        _properties->SetAdInterstitialWatched(save.GetInterstitialAdWatchesCount());
    }
    if (signal.AdType == EAdType::Interstitial) {
        // The impression data is optional and passed as a pointer into the signal, which is null
        // when there is none.
        _analytics->AdInterstitialWatched(EAdType::Interstitial, signal.AdPlacement,
                                          signal.ImpressionData ? &*signal.ImpressionData : nullptr);
    } else {
        // Raised before the call below, so the number reported with the ad already includes it.
        save.IncreaseAdWatchesCount();
        _analytics->AdRewardedVideoWatched(signal, save.GetAdWatchesCount());
    }
    // The full refresh counts the overall watches instead.
    _properties->SetAdWatchedTotals(save.GetRewardedAdWatchesCount() + save.GetInterstitialAdWatchesCount());
    // Revenue is stored only if the network supplied a lifetime figure. That figure is a running
    // total, so it replaces the saved one and is not added to it.
    if (signal.ImpressionData && signal.ImpressionData->lifetimeRevenue) {
        save.SetTotalAdsRevenue(*signal.ImpressionData->lifetimeRevenue);
    }
    // Comes after the counters and the revenue are in the save, so listeners see the state that
    // includes this ad.
    _signalBus->Fire(AdWatchedCountUpdated{});
    if (_appsFlyer) {
        _appsFlyer->TrySendAfRevenue10Cents();
    }
    SyncProperties();
}

// Pushes only when the displayed team name changes. Because an empty name is turned into "-"
// before the comparison, a teamless player who is reported teamless again causes no push. A change
// of leader under the same team name waits for the next push.
void AnalyticsPropertiesHandler::OnTeamInfo(const AnalyticsSetTeamInfoSignal& signal) {
    const std::string previous = _properties->GetTeamName();
    const bool hasTeam = !signal.Team.name.empty();
    _properties->SetTeamName(hasTeam ? signal.Team.name : std::string(NoTeam));
    _properties->SetIsTeamLeader(hasTeam && _properties->GetUserID() == signal.Team.owner);
    // Raised even when there is no team, since that too is an answer. Otherwise the config report
    // would wait forever for players without a team.
    _isTeamsSynced = true;
    if (_properties->GetTeamName() != previous) {
        SyncProperties();
    }
}

// An empty user id changes only what is traced; the name from the signal is stored in either case.
void AnalyticsPropertiesHandler::OnUserInfo(const AnalyticsSetUserInfoSignal& signal) {
    const std::string previous = _properties->GetTeamUserName();
    const std::string& name = signal.User.name;
    if (signal.User.id.empty()) {
        Trace("User in null, reset name. LastName: " + previous);
    } else {
        Trace("Update user info. LastName: " + previous + ", NewName: " + name);
    }
    _properties->SetTeamUserName(name);
    // Compared with the value read before the update above, so repeated signals with the same name
    // do not push again. The first real name differs from the "-" placeholder and does.
    if (name != previous) {
        Trace("Resync");
        SyncProperties();
    }
}

void AnalyticsPropertiesHandler::OnEventsUpdated() {
    const auto event = _eventManager->GetEventForType(EEventType::CollectItemOnLevel);
    // The cast gives null both when there is no such event and when it has another type; the keys
    // property then keeps its last value.
    if (const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(event.get())) {
        _properties->SetKeys(collect->GetCurrentCount());
    }
    // Set whether or not the event was found, because it says that the events have been reported
    // and not that one is running.
    _isEventsSynced = true;
    SyncProperties();
}

// Compares the version of the config just loaded with the one in the save. If they differ it
// stores the new version, refreshes the settings properties and starts the routine that reports
// the change. The two test patches are set first, and when nothing differs they go out with a
// later push.
void AnalyticsPropertiesHandler::OnSomeRemoteSettingsLoaded(const SomeRemoteSettingsLoadedSignal& signal) {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    _properties->SetUaAbTestPatchLevel(save.GetUaAbTestPatchLevel());
    _properties->SetUaAbTestPatchStrike5(save.GetUaAbTestPatchStrike5());
    RemoteSettingsManager& remote = *_remoteSettingsManager;
    // What the shared steps below need to know about one kind of config. Store writes to the save
    // field that Saved was read from; it refers to the save by reference and is used only within
    // this call.
    struct Patch {
        std::optional<std::string> Saved;
        std::string Name;
        std::string Version;
        std::function<void(const std::string&)> Store;
    };
    std::optional<Patch> patch;
    // Each case has to pair the saved version, the name, the loaded version and the setter of the
    // same config, since a mix-up would compare or overwrite another config's version. A type
    // without a case leaves patch empty.
    switch (signal.SettingsType) {
        case ERemoteSettingsType::Store:
            patch =
                Patch{save.GetRemoteStoreConfigVersion(), remote.GetStoreConfigName(), remote.GetRemoteStoreVersion(),
                      [&save](const std::string& version) { save.SetRemoteStoreConfigVersion(version); }};
            break;
        case ERemoteSettingsType::Chest:
            patch =
                Patch{save.GetRemoteChestConfigVersion(), remote.GetChestConfigName(), remote.GetRemoteChestVersion(),
                      [&save](const std::string& version) { save.SetRemoteChestConfigVersion(version); }};
            break;
        case ERemoteSettingsType::Price:
            patch =
                Patch{save.GetRemotePriceConfigVersion(), remote.GetPriceConfigName(), remote.GetRemotePriceVersion(),
                      [&save](const std::string& version) { save.SetRemotePriceConfigVersion(version); }};
            break;
        case ERemoteSettingsType::Level:
            patch =
                Patch{save.GetRemoteLevelConfigVersion(), remote.GetLevelConfigName(), remote.GetRemoteLevelVersion(),
                      [&save](const std::string& version) { save.SetRemoteLevelConfigVersion(version); }};
            break;
        case ERemoteSettingsType::Rate:
            patch = Patch{save.GetRemoteRateConfigVersion(), remote.GetRateConfigName(), remote.GetRemoteRateVersion(),
                          [&save](const std::string& version) { save.SetRemoteRateConfigVersion(version); }};
            break;
        default:
            break;
    }
    const auto orPatchless = [](const std::string& text) { return text.empty() ? std::string(NoPatch) : text; };
    // A version never saved and one saved empty both become "a". If nothing is saved and "b" is
    // loaded, the change reported is from "a" to "b"; if both are empty, "a" equals "a" and
    // nothing happens. An unhandled type also ends as "a" against "a" and returns below.
    const std::string previous = patch && patch->Saved ? orPatchless(*patch->Saved) : std::string(NoPatch);
    const std::string version = patch ? orPatchless(patch->Version) : std::string(NoPatch);
    const std::string name = patch && !patch->Name.empty() ? patch->Name : std::string(NoName);
    if (previous == version) {
        return;
    }
    if (patch) {
        // Stored right away and not when the report goes out, so that loading the same version
        // again does not start a second report. An empty version is stored as "a".
        patch->Store(version);
    }
    // Pushes the new properties ahead of the config report, which follows from the routine at the
    // earliest.
    OnRemoteSettingsLoaded();
    _asyncManager->StartRoutine(ReportConfigWhenSynced(previous, version, name).EndsWith(this));
}

// The strings are taken by value because the routine outlives the call that starts it, and
// references to the caller's locals would dangle during the wait.
Routine AnalyticsPropertiesHandler::ReportConfigWhenSynced(std::string previous, std::string version,
                                                           std::string name) {
    // There is no time limit, so without a network, event or team data the report stays pending.
    // Several changed configs each have their own waiting routine.
    co_await Until{[this] { return IsAllPropertiesSynced(); }};
    _analytics->ConfigUpdated(previous, version, name);
}

}  // namespace Game
