/*
 * Connects the game to the live-ops client: it starts the client and logs in, passes the client's
 * events on to signals, analytics and the log, and keeps the shared player profile in step with
 * the game. Construction starts the client, and its ready answer starts the log-in. Work on the
 * profile waits for a separate event, the one for the smart objects, which sets the flag that the
 * signal handlers check. From then on a signal leads to a load of the profile, an edit of the
 * shared record and a save. Loads and saves share one mark for unsaved changes, so their answers
 * may come in any order.
 */
#include "config/liveops/balancy_manager.h"

#include <utility>

#include "analytics/analytics_global_context.h"
#include "analytics/analytics_signals.h"
#include "analytics/analytics_user_properties.h"
#include "analytics/game_analytics.h"
#include "analytics/live_ops_events.h"
#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "config/experiments/ab_test_signals.h"
#include "config/remote/remote_settings_manager.h"
#include "config/remote/remote_settings_signals.h"
#include "core/context/configs.h"
#include "core/context/game_version.h"
#include "core/localization/localization_system.h"
#include "core/utils/language_codes.h"
#include "engine/base/console.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "level/settings/level_settings_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "shop/economic_system.h"
#include "shop/economy.h"

namespace Game {

namespace {

constexpr std::string_view LogPrefix = "[Balancy] ";

// A part that is missing or is not a number counts as 0, so "2.15" gives 2 and 15 for the first
// two indexes and 0 for the next two.
int VersionPart(const std::vector<std::string>& parts, size_t index) {
    return index < parts.size() ? Engine::ParseInt(parts[index]).value_or(0) : 0;
}

}  // namespace

void BalancyManager::Construct() {
    InitBalancy(_gameVersion->VersionType);
}

void BalancyManager::InitBalancy(GameVersionType versionType) {
    // Set before Init, so that events raised during the start already have a receiver.
    _client->SetEventsReceiver(this);
    const Services::LiveOpsEnvironment environment = EnvironmentOf(versionType);
    Log(Format("Start initialization. Environment: {0}", EnumName(environment)));
    const Configs::BalancySettings& settings = Configs::Get().BalancyConfigs;
    // The client may answer after this object is gone. The callbacks hold this token beside the
    // raw pointer and check it before they touch any member.
    const Engine::Lifetime alive = GetLifetime();
    // The automatic log-in is off because OnBalancyReady logs in itself, under the user id of the
    // backend.
    _client->Init({.ApiUrl = settings.ApiUrl,
                   .GameId = settings.ApiGameId,
                   .PublicKey = settings.PublicKey,
                   .Environment = environment,
                   .AutoLogin = false,
                   .OnProgress =
                       [this, alive](const Services::LiveOpsInitProgress& progress) {
                           if (alive.IsAlive()) {
                               OnInitProgress(progress);
                           }
                       },
                   .OnReady =
                       [this, alive](const InitializedResponseData& response) {
                           if (alive.IsAlive()) {
                               OnBalancyReady(response);
                           }
                       }});
}

Services::LiveOpsEnvironment BalancyManager::EnvironmentOf(GameVersionType versionType) {
    switch (versionType) {
        case GameVersionType::QA:
        case GameVersionType::Stage:
            return Services::LiveOpsEnvironment::Stage;
        case GameVersionType::Prod:
            return Services::LiveOpsEnvironment::Production;
    }
    // Reached by a version type that has no case above, so a newly added type uses Development
    // until it gets its own case.
    return Services::LiveOpsEnvironment::Development;
}

void BalancyManager::Initialize() {
    // The game has chosen its language before this could hear it; later changes come by signal.
    _client->ChangeLocalization(PyxLanguageToBalancy(_localizationSystem->CurrentLocalization()));
    _signalBus->Subscribe(this, &BalancyManager::OnLevelProgress);
    // The content of this signal and of the others that lead to TryUpdateGeneralInfo is not used:
    // each makes the whole general info be gathered again from its sources. One that comes before
    // the smart objects are ready can be dropped, since OnSmartObjectsInitialized gathers the same
    // info.
    _signalBus->Subscribe<SaveReloadSignal>(this, [this] { TryUpdateGeneralInfo(); });
    _signalBus->Subscribe<ABTestSettingsChangedSignal>(this, [this] { TryUpdateGeneralInfo(); });
    _signalBus->Subscribe(this, &BalancyManager::OnABTestBalanceChanged);
    _signalBus->Subscribe(this, &BalancyManager::OnLocalizationChanged);
    _signalBus->Subscribe<LocationInfoUpdatedSignal>(this, [this] { TryUpdateGeneralInfo(); });
    _signalBus->Subscribe<ServerApiLoadedSignal>(this, [this] { TryUpdateGeneralInfo(); });
    _signalBus->Subscribe<RemoteSettingsLoadedSignal>(this, [this] { TryUpdateGeneralInfo(); });
    _signalBus->Subscribe<AppsFlyerConversionDataUpdated>(this, [this] { TryUpdateGeneralInfo(); });
}

void BalancyManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    // The client holds a plain pointer to this object, so it is taken back here to keep later
    // events from reaching a disposed receiver.
    _client->SetEventsReceiver(nullptr);
}

std::string BalancyManager::UserId() const {
    return _backendManager ? _backendManager->AuthDescription().userDescription.id : std::string();
}

// Readiness

void BalancyManager::OnInitProgress(const Services::LiveOpsInitProgress& progress) {
    Log(Format("InitProgress: `{0}`.", EnumName(progress.Status)));
    // The other steps of the start are only logged.
    if (progress.Status == Services::LiveOpsInitStatus::DictionariesReady) {
        _signalBus->Fire(BalancyDictionariesReadySignal{});
    }
}

void BalancyManager::OnBalancyReady(const InitializedResponseData& response) {
    Log(Format("Initialized: `{0}`. Start Auth.", response.Success));
    // Fired after a failed start as well, so a listener has to check Response.Success before it
    // uses the client's data, as BackgroundSpriteManager does. It also comes before the log-in,
    // whose result is not known yet.
    _signalBus->Fire(BalancyInitializedSignal{response});
    // Without a backend log-in there is no name to log in with; the client then works from the device's copies.
    _client->AuthWithName(UserId(), Configs::Get().BalancyConfigs.Password,
                          [this, alive = GetLifetime()](const Services::LiveOpsAuthAnswer& answer) {
                              if (alive.IsAlive()) {
                                  OnAuthorizationDone(answer);
                              }
                          });
}

// The result goes to the log and nowhere else; the profile is not loaded from here but from
// OnSmartObjectsInitialized.
void BalancyManager::OnAuthorizationDone(const Services::LiveOpsAuthAnswer& answer) {
    Log(Format("Authorization. Status: `{0}`.", answer.Success));
    if (answer.Success) {
        Log("Authorization. User id: `" + answer.UserId + "`");
    } else {
        Log(Format("Authorization. Error: `{0}`.", answer.Error));
    }
}

// The client's events

void BalancyManager::OnSystemProfileConflictAppeared() {
    Log("OnSystemProfileConflictAppeared");
    _client->ResolveConflict(true);
}

// This and the other offer and store callbacks only write to the log. Those of live events also
// fire a signal, and those of A/B tests also go to analytics.
void BalancyManager::OnNewOfferActivated(const Services::LiveOpsOffer& offer) {
    Log(Format("OnNewOfferActivated: `{0}`; Price = `{1}`; Discount = `{2}`", offer.Name, offer.PriceUsd,
               offer.Discount));
}

void BalancyManager::OnNewOfferGroupActivated(const Services::LiveOpsOfferGroup& group) {
    Log(Format("OnNewOfferGroupActivated: `{0}`", group.Name));
}

void BalancyManager::OnOfferDeactivated(const Services::LiveOpsOffer& offer, bool wasPurchased) {
    Log(Format("OnOfferDeactivated: `{0}`; wasPurchased = `{1}`", offer.Name, wasPurchased));
}

void BalancyManager::OnOfferGroupDeactivated(const Services::LiveOpsOfferGroup& group, bool wasPurchased) {
    Log(Format("OnOfferGroupDeactivated: `{0}`; wasPurchased = `{1}`", group.Name, wasPurchased));
}

void BalancyManager::OnNewEventActivated(const EventInfo& event) {
    Log(Format("OnNewEventActivated: `{0}`", event.Name));
    _signalBus->Fire(BalancyNewEventActivatedSignal{event});
}

void BalancyManager::OnEventDeactivated(const EventInfo& event) {
    Log(Format("OnEventDeactivated: `{0}`", event.Name));
    _signalBus->Fire(BalancyEventDeactivatedSignal{event});
}

void BalancyManager::OnOfferPurchased(const Services::LiveOpsOffer& offer) {
    Log(Format("OnOfferPurchased: `{0}`", offer.Name));
}

void BalancyManager::OnOfferGroupPurchased(const Services::LiveOpsOfferGroup& group,
                                           const Services::LiveOpsStoreItem& storeItem) {
    Log(Format("OnOfferGroupPurchased: `{0}`; storeItem = `{1}`", group.Name, storeItem.Name));
}

void BalancyManager::OnOfferFailedToPurchase(const Services::LiveOpsOffer& offer, std::string_view error) {
    Log(Format("OnOfferFailedToPurchase: `{0}`; Error = `{1}`", offer.Name, error));
}

void BalancyManager::OnStoreItemFailedToPurchase(const Services::LiveOpsStoreItem& storeItem, std::string_view error) {
    Log(Format("OnStoreItemFailedToPurchase: `{0}`; Error = `{1}`", storeItem.Name, error));
}

void BalancyManager::OnSegmentUpdated(const Services::LiveOpsSegment& segment) {
    Log(Format("OnSegmentUpdated: `{0}`; IsIn = `{1}`", segment.Name, segment.IsIn));
}

void BalancyManager::OnSmartObjectsInitialized() {
    Log("OnSmartObjectsInitialized");
    // Set before the load is requested, so a signal that comes while the profile is still on its
    // way already starts an update of its own.
    _isSmartObjectsInitialized = true;
    LoadProfile([this](PlayerProfile& profile) {
        // Listeners get the shared record as it was loaded; the game's own values are written into
        // it only after they have run.
        _signalBus->Fire(BalancySmartObjectsInitializedSignal{_profile});
        UpdateGeneralInfo(profile);
    });
}

void BalancyManager::OnAbTestStarted(const Services::LiveOpsAbTest& test) {
    Log("OnAbTestStarted: `" + test.Name + "`; Variant = `" + test.Variant + "`");
    _gameAnalytics->BalancyAbTestStarted(BalancyAbTestStartedEvent(test));
    // A test named "Price" with the variant "B" sets the user property "ab_test_Price" to "B".
    _analyticsUserProperties->Set("ab_test_" + test.Name, test.Variant);
}

void BalancyManager::OnAbTestEnded(const Services::LiveOpsAbTest& test) {
    Log("OnAbTestEnded: `" + test.Name + "`");
    // Only the event is sent at the end; the user property set at the start is not touched here.
    _gameAnalytics->BalancyAbTestEnded(BalancyAbTestEndedEvent(test));
}

// The game's signals

void BalancyManager::OnLevelProgress(const LevelProgressSignal& signal) {
    // The service gets the level number plus one, as in UpdateGeneralInfo, so 9 is sent as 10. A
    // signal that comes too early is skipped, and the first general update sends the level from
    // the save.
    if (_isSmartObjectsInitialized) {
        _client->SetGeneralInfoLevel(signal.LevelNumber + 1);
    }
}

void BalancyManager::OnABTestBalanceChanged(const ABTestBalanceChangedSignal& signal) {
    if (!_isSmartObjectsInitialized) {
        return;
    }
    // The option is copied into the callback because the signal is only borrowed and may be gone
    // when the profile arrives.
    LoadProfile([this, option = signal.BalanceOption](PlayerProfile& profile) {
        // LoadProfile creates the player info only for an empty stored profile. One that has other
        // content but no player info arrives here without it.
        if (!profile.playerInfo) {
            Engine::Console::Error("[Balancy] OnABTestBalanceChanged. PlayerInfo is null.");
            return;
        }
        profile.playerInfo->abTestBalance = option;
        SaveProfile();
    });
}

void BalancyManager::OnLocalizationChanged(const LocalizationChangedSignal& /*signal*/) {
    _client->ChangeLocalization(PyxLanguageToBalancy(_localizationSystem->CurrentLocalization()));
    TryUpdateGeneralInfo();
    // Fired last, after the client has been told of the new language. The profile may still hold
    // the old one at this point, since its update waits for a load.
    _signalBus->Fire(BalancyLocalizationChangedSignal{});
}

// The profile

void BalancyManager::LoadProfile(std::function<void(PlayerProfile& profile)> loaded) {
    _client->LoadProfile(this, [this, loaded = std::move(loaded)](Engine::Json& stored) {
        // Has to run before the record is emptied below, because an unsaved change exists only in
        // that record.
        StoreChangedProfile(stored);
        // Read over the shared record, so that everyone who holds it sees the service's values. A profile that was
        // never written starts with its player info.
        *_profile = {};
        if (stored.Size() == 0) {
            _profile->playerInfo.emplace();
        }
        Engine::ReadJson(*_profile, stored, Engine::Strictness::Lenient);
        loaded(*_profile);
    });
}

// Marks the record as changed and asks for the profile, whose answer copies the record out, so
// edits made before that answer are stored as well. If an earlier load answers first, it stores
// the change, and this request then finds the mark cleared and does nothing.
void BalancyManager::SaveProfile() {
    _isProfileChanged = true;
    _client->LoadProfile(this, [this](Engine::Json& stored) { StoreChangedProfile(stored); });
}

void BalancyManager::StoreChangedProfile(Engine::Json& stored) {
    // Whichever answer comes first after a change stores it: a load that was asked for before the change would
    // otherwise read the record over with the client's older copy, and the change would be lost, a paid promotion
    // among them.
    if (std::exchange(_isProfileChanged, false)) {
        // The client's copy is replaced first, because SaveProfile takes no argument and works
        // from what the client holds.
        stored = Engine::ToJson(*_profile);
        _client->SaveProfile();
    }
}

void BalancyManager::TryUpdateGeneralInfo() {
    if (_isSmartObjectsInitialized) {
        LoadProfile([this](PlayerProfile& profile) { UpdateGeneralInfo(profile); });
    }
}

// Expects a freshly loaded record, and so is called from within the callbacks of LoadProfile. It
// overwrites the game's values in the record and leaves its other fields, such as the balance
// option of the A/B test, as they were loaded.
void BalancyManager::UpdateGeneralInfo(PlayerProfile& profile) {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // Comes before the check below, so the service learns the level even when the profile has no
    // player info.
    _client->SetGeneralInfoLevel(save.GetCurrentLevel() + 1);
    if (!profile.playerInfo) {
        Engine::Console::Error("[Balancy] UpdateGeneralInfo. PlayerInfo is null.");
        return;
    }
    PlayerInfo& info = *profile.playerInfo;
    // Read by the saved group rather than through the economy in use, which this must not fix before the
    // experiments have chosen it.
    info.economy = _economicSystem->GetEconomyByGroup(save.GetEconomyGroup()).Name;
    // The profile holds the enum name of the language, not the code that PyxLanguageToBalancy
    // gives to the client.
    info.gameLanguage = EnumName(_localizationSystem->CurrentLocalization());
    info.countryTier = static_cast<int>(_analyticsGlobalContext->GetUserCountryTier());
    info.afCampaign = save.GetAppsFlyerCampaign();
    // The first four parts fill the numbers below in order, and further parts are ignored:
    // "2.15.3" gives 2, 15, 3 and 0. The text fields still get the whole version.
    const std::vector<std::string> parts = Engine::Split(_gameVersion->Version, ".");
    StartVersion& version = profile.startVersion;
    version.majorVersion = VersionPart(parts, 0);
    version.minorVersion = VersionPart(parts, 1);
    version.revisionVersion = VersionPart(parts, 2);
    version.qARevisionVersion = VersionPart(parts, 3);
    // Version "2.15.3" with the code 120 becomes "2.15.3 (120)".
    version.fullVersion = Format("{0} ({1})", _gameVersion->Version, _gameVersion->VersionCode());
    version.gameVersion = _gameVersion->Version;
    version.remoteSettingsVersion = _remoteSettingsManager->GetVersion();
    version.levelGroup = EnumName(save.GetLevelGroup());
    // Requested after each completed update, without comparing the new values with the old ones.
    SaveProfile();
}

// The two languages with a fixed regional code are tested before the common table, so an entry for
// them there has no effect on the result.
std::string BalancyManager::PyxLanguageToBalancy(ELanguage language) {
    if (language == ELanguage::PTBR) {
        return "pt-BR";
    }
    if (language == ELanguage::ZHS) {
        return "zh-CN";
    }
    for (const auto& [known, code] : LanguageCodes::All) {
        if (known == language) {
            return std::string(code);
        }
    }
    // A language that the table does not list falls back to English.
    return "en";
}

void BalancyManager::Log(std::string_view text) {
    Engine::Console::Info(std::string(LogPrefix).append(text));
}

}  // namespace Game
