#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "engine/data/date_time.h"
#include "shop/sale_v2.h"
#include "shop/sales/sale_config_v2.h"

namespace Game {

class ABTestManager;
class AsyncManager;
class BonusManager;
class BoosterManager;
class CacheableDownloadHandler;
class CheatSystem;
class CoinManager;
class CurrencyManager;
class EconomicSystem;
class FreeSpaceManager;
class GameManager;
class InAppManager;
class ISaveManager;
class LocalizationSystem;
class NetworkTimeManager;
struct ApplicationPauseSignal;
struct GameStateChangedSignal;
struct PremiumMarketIAPPurchaseSignal;

/// A sale started, ended, was bought or skipped, or the sale file arrived or failed to.
struct SaleManagerUpdatedSignal {};

/// Runs the timed sales: it downloads the sale file of the player's sales group, decides at the start of the game and
/// on every return to the menu whether a sale starts and which, picks the product offered to this player, keeps the
/// store prices of the sale products, and ends a sale when its time is up, when all of it is bought or when the player
/// refuses it. At most one sale is active. It opens no window: the home screen shows the active sale.
///
///     if (const Sale* product = _saleManager->GetActiveProduct()) { ShowSaleButton(*_saleManager->GetActiveSale()); }
class SaleManager final : public Service, public IInitializable, public IDisposable, public ITickable {
public:
    using Sale = Game::Sale;

    /// An ordinary sale waits this long after the last sale ended.
    static constexpr double SecondsBetweenSales = 4 * 3600;

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    // The sales

    /// The manager's own record, which the home screen changes; null when no sale is active.
    const std::shared_ptr<SaleV2>& GetActiveSale() const { return _activeSale; }
    /// The active sale's offered product; null when no sale is active or it has no products.
    const Sale* GetActiveProduct() const;
    /// Every sale that has started, ended ones included.
    const std::vector<std::shared_ptr<SaleV2>>& GetSales() const { return _sales; }
    /// The sale file of the last good download; null before one.
    const SaleArrayV2* GetLoadedConfig() const { return _serverSaleConfigs ? &*_serverSaleConfigs : nullptr; }

    /// Writes the sales to the save and asks for a save at the end of the frame.
    void SaveSales();
    /// Starts a check whether a sale starts now. Checks that arrive while one runs are refused.
    void CheckForStarting();
    /// Ends the active sale, as when the player refuses a momentary one.
    void Skip();
    /// Lets the next sale start without the wait after the last one.
    void ResetTimerBetweenSales();

    // Custom art

    /// A picture of a custom sale arrived from the content network: cache it and tell the windows.
    void OnCustomArtLoaded(const std::string& bytes, const std::shared_ptr<SaleCustomArt>& art);
    /// Reads the cached copy of a picture, or downloads it when that fails.
    void LoadCustomArtFromDevice(const std::shared_ptr<SaleCustomArt>& art);
    /// Where a picture lies on the content network.
    std::string GetCustomArtUrl(const std::string& id) const;

private:
    struct CheckContext;

    void RestoreSavedSales();
    void LoadActiveSaleArt();
    void DownloadConfig();
    std::string GetConfigUrl() const;
    void OnConfigurationLoaded(const std::string& text);
    void OnConfigurationFailed(const std::string& url);
    void LoadConfigFromProject();

    Routine CheckSales();
    Routine CheckSaveSales();
    bool IsStoreReady() const;
    void ChooseAndStart();
    CheckContext GatherContext() const;
    std::vector<const SaleConfigV2*> FilterSales(const CheckContext& context);
    void NarrowToEconomy(const CheckContext& context);
    bool TryStart(const SaleConfigV2& config, const CheckContext& context);
    void StartSale(const SaleConfigV2& config, const CheckContext& context);
    std::shared_ptr<SaleV2> BuildSale(const SaleConfigV2& config, DateTime now);
    Sale BuildProduct(const SaleConfigV2& config, const SaleProductConfigV2& product);
    std::shared_ptr<SaleCustomArt> MakeArt(const std::string& id);
    using ArtFailure = std::function<void(const std::string& url, const std::exception& error)>;
    void DownloadArt(const std::shared_ptr<SaleCustomArt>& art, ArtFailure onFailure);
    std::shared_ptr<SaleV2> FindSale(const std::string& name) const;
    void UpdatePrices();

    void EndActiveSale(DateTime now);
    void OnPurchase(const PremiumMarketIAPPurchaseSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void RegisterCheats();

    DateTime Now() const;
    bool IsClockReady() const;
    int GetMaxPayer() const;

    std::vector<std::shared_ptr<SaleV2>> _sales;
    std::shared_ptr<SaleV2> _activeSale;
    std::optional<SaleArrayV2> _serverSaleConfigs;
    bool _checkingInProgress = false;
    /// Looks at the active sale's end once a second of play.
    Timer _timer{1, -1};

    Inject<ISaveManager> _saveManager;
    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<InAppManager> _inAppManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<CoinManager> _coinManager;
    Inject<BoosterManager> _boosterManager;
    Inject<BonusManager> _bonusManager;
    Inject<GameManager> _gameManager;
    Inject<CacheableDownloadHandler> _cacheableDownloadHandler;
    Inject<FreeSpaceManager> _freeSpaceManager;
    Inject<CurrencyManager> _currencyManager;
    Inject<ABTestManager> _abTestManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<CheatSystem> _cheatSystem;
    /// In editor runs, read the project's own sale file when the download fails and no sale is saved.
    Inject<bool> _useProjectConfig{"UseProjectConfig"};
};

}  // namespace Game
