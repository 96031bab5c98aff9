#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"

namespace Services {
class ICrashReporter;
}

namespace Game {

class ABTestManager;
enum class AuthenticationType;
class AddressableManager;
class AnalyticsGlobalContext;
class AnalyticsUserProperties;
class AsyncManager;
class BackendManager;
class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class EnergyStorageManager;
class EventManager;
class GameManager;
class IGameAnalyticsGroup;
class IAppsFlyerAnalyticsSystem;
class ISaveManager;
class LocalizationSystem;
class NetworkManager;
class RemoteSettingsManager;
class SocialSystems;
struct AdSignal;
struct AnalyticsSetTeamInfoSignal;
struct AnalyticsSetUserInfoSignal;
struct AppsFlyerConversionDataReceived;
struct GameStateChangedSignal;
struct GameVersion;
struct SomeRemoteSettingsLoadedSignal;

/// Keeps the user property table current and hands it to every analytics provider: the whole table at start and
/// after each log-in, single entries as the game's signals come, and a push after nearly every change. It also keeps
/// the ad, message and low-coins counters and the attribution data in the save, remembers the first version and the
/// first location that analytics saw, and reports shown ads and changed configuration versions.
class AnalyticsPropertiesHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    void RefreshProperties();
    /// The country tier and the first location; no push.
    void RefreshAnalyticsLocation();
    void SyncProperties();
    /// "version-config-group", such as "1.0.0.0-a-A".
    std::string GetFullAppVersion() const;
    bool IsAllPropertiesSynced() const;

private:
    void Subscribe();
    void UpdateInfiniteLifeTime();
    bool IsLifeFull() const;
    void UpdateCoinsInItems();
    bool IsAttached(AuthenticationType type) const;
    bool IsLogged(AuthenticationType type) const;
    void OnLoginChanged();
    void UpdatePurchases();
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnRemoteSettingsLoaded();
    void OnConversionData(const AppsFlyerConversionDataReceived& signal);
    void OnAdShown(const AdSignal& signal);
    void OnTeamInfo(const AnalyticsSetTeamInfoSignal& signal);
    void OnUserInfo(const AnalyticsSetUserInfoSignal& signal);
    void OnEventsUpdated();
    void OnSomeRemoteSettingsLoaded(const SomeRemoteSettingsLoadedSignal& signal);
    Routine ReportConfigWhenSynced(std::string previous, std::string version, std::string name);

    bool _isEventsSynced = false;
    bool _isTeamsSynced = false;

    Inject<SignalBus> _signalBus;
    Inject<AnalyticsUserProperties> _properties;
    Inject<IGameAnalyticsGroup> _analytics;
    Inject<BoosterManager> _boosterManager;
    Inject<BonusManager> _bonusManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<EnergyStorageManager> _energyStorageManager;
    Inject<EventManager> _eventManager;
    Inject<AnalyticsGlobalContext> _globalContext;
    InjectOptional<IAppsFlyerAnalyticsSystem> _appsFlyer;
    Inject<ISaveManager> _saveManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<ABTestManager> _abTestManager;
    Inject<GameVersion> _gameVersion;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<GameManager> _gameManager;
    Inject<SocialSystems> _socialSystems;
    Inject<NetworkManager> _networkManager;
    Inject<AddressableManager> _addressableManager;
    Inject<BackendManager> _backendManager;
    Inject<AsyncManager> _asyncManager;
    Inject<Services::ICrashReporter> _crashReporter;
};

}  // namespace Game
