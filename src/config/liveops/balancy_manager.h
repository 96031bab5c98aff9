#pragma once

#include <memory>

#include "config/liveops/live_ops_signals.h"
#include "core/localization/language.h"
#include "core/prelude.h"

namespace Game {

enum class GameVersionType;
class AnalyticsGlobalContext;
class AnalyticsUserProperties;
class BackendManager;
class EconomicSystem;
class IGameAnalyticsGroup;
class ISaveManager;
class LocalizationSystem;
class RemoteSettingsManager;
struct ABTestBalanceChangedSignal;
struct ABTestSettingsChangedSignal;
struct AppsFlyerConversionDataUpdated;
struct GameVersion;
struct LevelProgressSignal;
struct LocalizationChangedSignal;
struct LocationInfoUpdatedSignal;
struct RemoteSettingsLoadedSignal;
struct SaveReloadSignal;
struct ServerApiLoadedSignal;

/// The game's adapter to the live-ops client: it starts the client, logs the player in with the backend's id, keeps
/// the player's profile in the service up to date, and tells the rest of the game what the client reports.
///
/// Until the client's smart objects are ready, the game's signals only switch the client's language.
class BalancyManager final : public Service,
                             public Services::ILiveOpsEvents,
                             public IInitializable,
                             public IDisposable {
public:
    // The client's events
    void OnSystemProfileConflictAppeared() override;
    void OnNewOfferActivated(const Services::LiveOpsOffer& offer) override;
    void OnNewOfferGroupActivated(const Services::LiveOpsOfferGroup& group) override;
    void OnOfferDeactivated(const Services::LiveOpsOffer& offer, bool wasPurchased) override;
    void OnOfferGroupDeactivated(const Services::LiveOpsOfferGroup& group, bool wasPurchased) override;
    void OnNewEventActivated(const EventInfo& event) override;
    void OnEventDeactivated(const EventInfo& event) override;
    void OnOfferPurchased(const Services::LiveOpsOffer& offer) override;
    void OnOfferGroupPurchased(const Services::LiveOpsOfferGroup& group,
                               const Services::LiveOpsStoreItem& storeItem) override;
    void OnOfferFailedToPurchase(const Services::LiveOpsOffer& offer, std::string_view error) override;
    void OnStoreItemFailedToPurchase(const Services::LiveOpsStoreItem& storeItem, std::string_view error) override;
    void OnSegmentUpdated(const Services::LiveOpsSegment& segment) override;
    void OnSmartObjectsInitialized() override;
    void OnAbTestStarted(const Services::LiveOpsAbTest& test) override;
    void OnAbTestEnded(const Services::LiveOpsAbTest& test) override;

    void Initialize() override;
    void Dispose() override;

    /// The backend's id of the player; empty before the backend has logged in.
    std::string UserId() const;
    void InitBalancy(GameVersionType versionType);
    void OnInitProgress(const Services::LiveOpsInitProgress& progress);
    void OnBalancyReady(const InitializedResponseData& response);
    void OnAuthorizationDone(const Services::LiveOpsAuthAnswer& answer);
    void TryUpdateGeneralInfo();
    void UpdateGeneralInfo(PlayerProfile& profile);
    /// Stores the shared profile on the device and in the service, after a change.
    void SaveProfile();

    static std::string PyxLanguageToBalancy(ELanguage language);
    static Services::LiveOpsEnvironment EnvironmentOf(GameVersionType versionType);
    /// "[Balancy] " + text on the console.
    static void Log(std::string_view text);

    Services::ILiveOpsClient& Client() { return *_client; }
    bool IsSmartObjectsInitialized() const { return _isSmartObjectsInitialized; }

private:
    void Construct() override;
    void LoadProfile(std::function<void(PlayerProfile& profile)> loaded);
    void StoreChangedProfile(Engine::Json& stored);

    void OnLevelProgress(const LevelProgressSignal& signal);
    void OnABTestBalanceChanged(const ABTestBalanceChangedSignal& signal);
    void OnLocalizationChanged(const LocalizationChangedSignal& signal);

    std::shared_ptr<PlayerProfile> _profile = std::make_shared<PlayerProfile>();
    bool _isSmartObjectsInitialized = false;
    /// The shared record holds changes that the client has not been given yet.
    bool _isProfileChanged = false;

    Inject<Services::ILiveOpsClient> _client;
    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<LocalizationSystem> _localizationSystem;
    InjectOptional<BackendManager> _backendManager;
    Inject<AnalyticsUserProperties> _analyticsUserProperties;
    Inject<AnalyticsGlobalContext> _analyticsGlobalContext;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    Inject<GameVersion> _gameVersion;
};

}  // namespace Game
