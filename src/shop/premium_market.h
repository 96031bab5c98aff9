#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "shop/premium_market_signals.h"
#include "shop/premium_product.h"
#include "shop/purchase_placement.h"
#include "shop/sale_v2.h"
#include "shop/store/buy_result.h"

namespace Services {
class IReceiptVerifier;
struct VerifiedReceipt;
}  // namespace Services

namespace Game {

class ABTestManager;
class AdSystem;
class AsyncManager;
class BonusManager;
class BoosterManager;
class CheatSystem;
class CoinManager;
class EconomicSystem;
class EnergyManager;
class FXDroppableItem;
class FXDroppableItemManager;
class GameManager;
class IAppsFlyerAnalyticsSystem;
class IGameAnalyticsGroup;
class InAppManager;
class ISaveManager;
class RemoteSettingsManager;
class SaleManager;
class WindowManager;
struct ABTestSettingsChangedSignal;
struct LevelGroupChangedSignal;
struct RemoteSettingsLoadedSignal;
struct SaveReloadSignal;

/// The last price that the store named for a product, kept in the save so that the shop shows it before the store
/// answers.
struct PremiumActualPrice {
    std::string Id;
    std::string PriceTitle;
    int Price = 0;
    double PriceUSD = 0;

    void Describe(Fields& fields);
};

/// A sale whose product is being bought. The market keeps every pair until the purchase is granted, and saves them,
/// so that a sale paid for later or in a killed run is still granted as the sale's product.
struct SaleProductPair {
    std::shared_ptr<SaleV2> Sale;  ///< The sale manager's own record.
    Game::Sale Product;            ///< The sale's product, whole: never a plain `PremiumProduct`.

    void Describe(Fields& fields);
};

/// The real-money shop: the bundles, coin packs and the no-ads bundle sold through the store front, with the prices
/// that the store names. A purchase is granted only once the store has delivered it as verified, and only once: the
/// granted transaction ids are saved with the grant, before the store front is told to confirm.
///
///     _premiumMarket->PurchaseProduct(buttonPosition, *_premiumMarket->GetProduct("bv_coins_1"),
///                                     [this] { OnBought(); }, [this](BuyRequestFailureReason reason) { ... });
///
/// Purchases that reach the store front without a request of this run (paid later, or in a run that was killed) are
/// granted as they arrive, as a sale's product when a saved pair names it, and announced by the success window.
class PremiumMarket final : public Service, public IInitializable, public IDisposable {
public:
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(BuyRequestFailureReason reason)>;

    // The catalogue

    /// In the shop's order. The records are the economy preset's own unless the boosters experiment or the store
    /// patch made copies.
    const std::vector<PremiumProduct>& GetProducts() const;
    const std::vector<HardProduct>& GetHardProducts() const;
    /// The first product of that id; null when the list has none.
    const PremiumProduct* GetProduct(const std::string& id) const;
    /// The store has named its prices; purchases are accepted.
    bool IsInitialized() const { return _initialized; }

    // Buying

    /// Buys a shop product. `screenPosition` is where the reward flight starts. Exactly one callback answers.
    void PurchaseProduct(Vector3 screenPosition, const PremiumProduct& product, SuccessCallback success,
                         FailureCallback failure);
    /// Buys one product of a sale (the sale windows and the no-ads offers).
    void PurchaseProduct(Vector3 screenPosition, std::shared_ptr<SaleV2> sale, const Sale& product,
                         PurchasePlacement placement, SuccessCallback success, FailureCallback failure);
    /// Books and grants a desktop DLC bought outside the shop.
    void ProcessDlcPurchasing(const PremiumProduct& product, const std::string& dlcId);

    /// The sales whose purchase is in flight or not yet granted.
    const std::vector<std::shared_ptr<SaleProductPair>>& GetSaleProductPairs() const { return _saleProductPairs; }

    void Initialize() override;
    void Dispose() override;

private:
    /// A delivered purchase on its way to the grant, with whom to answer.
    struct Delivery {
        /// A plain product as it was asked for. The list may be rebuilt before the store answers, so the grant
        /// goes to the record of that id in the list of that moment.
        std::optional<PremiumProduct> Product;
        std::shared_ptr<SaleProductPair> Pair;  ///< For a sale's product, which is the pair's own.
        BuyResultArgs Result;
        Vector3 ScreenPosition;
        PurchasePlacement Placement = PurchasePlacement::Shop;
        bool Deferred = false;
        SuccessCallback OnSuccess;
        FailureCallback OnFailure;
    };

    void Construct() override;

    void SetupProducts();
    std::vector<PremiumProduct> ConvertToABTestItems(const std::vector<PremiumProduct>& products) const;
    void OnRemoteSettingsLoaded(const RemoteSettingsLoadedSignal& signal);
    void OnLevelGroupChanged(const LevelGroupChangedSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnABTestChanged(const ABTestSettingsChangedSignal& signal);
    void Rebuild();

    Routine InitializeRoutine();
    void ApplyActualPrices();
    void ReadStorePrices();
    std::string StorePriceTitle(const PremiumProduct& product, double storePrice) const;
    void SaveActualPrices() const;

    bool RefuseEarly(const std::string& productId, const FailureCallback& failure) const;
    void OnStoreFailure(BuyRequestFailureReason reason, const std::shared_ptr<SaleProductPair>& pair,
                        const FailureCallback& failure);

    /// Grants only what the game's server says was paid: a receipt that it refuses, or that it has consumed before,
    /// grants nothing. The fake store's and the desktop store's purchases are already checked by their fronts.
    void VerifyThenGrant(Delivery delivery);
    void OnVerified(Delivery delivery, const Services::VerifiedReceipt& receipt);
    bool NeedsVerification(const BuyResultArgs& result) const;
    /// Grants once, saves the transaction with the grant and then lets the store consume it; answers exactly once.
    void Grant(Delivery delivery);
    void Answer(const Delivery& delivery, bool granted, BuyRequestFailureReason reason) const;
    void ReportGrantError(const Delivery& delivery, const std::exception& exception);
    const PremiumProduct& ProductOf(const Delivery& delivery) const;

    void ProcessPurchasing(const PremiumProduct& product, const BuyResultArgs& result, Vector3 screenPosition,
                           PurchasePlacement placement, const std::string& saleName, bool deferred);
    bool TryLogRevenue(const PremiumProduct& product, BuyResultArgs result, PurchasePlacement placement,
                       const std::string& saleName);
    void BookHighestPack(const PremiumProduct& product);
    void ReceiveProduct(const PremiumProduct& product, Vector3 screenPosition, bool animate);
    void ReceiveCoins(const PremiumProduct& product, Vector3 screenPosition, bool animate);
    void ReceiveBoosters(const PremiumProduct& product, Vector3 screenPosition, bool animate);
    void ReceiveBonuses(const PremiumProduct& product, Vector3 screenPosition, bool animate);
    /// Boosters and bonuses land on the main menu's button.
    void FlyToMainMenu(Vector3 screenPosition, int count, const Asset<Sprite>& icon, bool animate);
    std::vector<FXDroppableItem*> TryAnimateDropItems(Vector3 screenPosition, int count, const Asset<Sprite>& icon,
                                                      bool animate);

    void DeferredProductApply(const BuyResultArgs& result);
    std::shared_ptr<SaleProductPair> FindPair(const std::string& storeId) const;
    void AddPair(const std::shared_ptr<SaleProductPair>& pair);
    void RemovePair(const std::shared_ptr<SaleProductPair>& pair);
    void SavePairs();

    bool WasGranted(const std::string& transactionId) const;
    void MarkGranted(const std::string& transactionId);

    void RegisterCheats();
    void ShowFontCurrencyCheck();

    /// Where the list lives: the copy of the first economy's products, which keeps the store prices written into it
    /// across rebuilds, or the converted or patched copies.
    std::vector<PremiumProduct>* _products = nullptr;
    std::vector<PremiumProduct> _presetProducts;
    std::vector<PremiumProduct> _ownProducts;
    std::vector<HardProduct> _hardProducts;
    std::vector<std::shared_ptr<SaleProductPair>> _saleProductPairs;
    bool _initialized = false;
    RoutineHandle _initialization;

    Inject<CoinManager> _coinManager;
    Inject<BoosterManager> _boosterManager;
    Inject<BonusManager> _bonusManager;
    Inject<EnergyManager> _energyManager;
    Inject<FXDroppableItemManager> _fxDroppableItemManager;
    Inject<WindowManager> _windowManager;
    Inject<GameManager> _gameManager;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
    /// Bound only where the attribution service runs.
    InjectOptional<IAppsFlyerAnalyticsSystem> _appsFlyerAnalyticsSystem;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<InAppManager> _inAppManager;
    Inject<Services::IReceiptVerifier> _receiptVerifier;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<ABTestManager> _abTestManager;
    Inject<SaleManager> _saleManager;
    Inject<AdSystem> _adSystem;
    Inject<EconomicSystem> _economicSystem;
    Inject<CheatSystem> _cheatSystem;
};

}  // namespace Game
