#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/log_tag.h"
#include "engine/async/promise.h"
#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "shop/store/transaction_data.h"

namespace Tvn::StorePurchaseWrapper {

/// What the wrapper must know of where it runs.
struct PurchaseWrapperPlatform {
    /// False while the application is shutting down.
    std::function<bool()> IsApplicationRunning = [] { return true; };
    /// Only the phone store of that platform restores purchases on request.
    bool IsIPhonePlayer = false;
};

/// A reusable layer over the platform's in-app purchase service: it registers the products that a data provider
/// names, keeps one transaction a product id while a purchase is in flight, turns the store's callbacks into one
/// result event, and answers price questions. It knows nothing of the game.
///
/// A delivered purchase stays with the store until the caller has granted it and calls `ConfirmPurchase`, so a
/// purchase that a kill interrupts between the payment and the grant is delivered again at the next start.
class PurchaseWrapper final : public Services::IStoreListener, public Engine::Owner {
public:
    using LogCallback = std::function<void(LogType type, const std::string& text)>;
    using InitCompleteAction = std::function<void(bool success)>;

    /// Without a data provider it logs an error and never initialises. A test build would switch on the test aids of
    /// a platform's store (a mock billing, a sandbox product list); the stores of this platform have none, since the
    /// only one is the test store itself.
    PurchaseWrapper(Services::IStoreService& store, IPurchaseDataProvider* dataProvider, LogCallback log,
                    bool isTestBuild, PurchaseWrapperPlatform platform = {});

    /// The outcome of each purchase.
    Engine::Event<const TransactionData&> OnPurchaseResult;

    bool IsReady() const { return _state == IapServiceState::Ready; }
    void AddInitCompleteAction(InitCompleteAction action);
    bool TryInitialize();
    bool SafeInitialize() { return TryInitialize(); }
    /// Starts the initialisation when the store is not ready, and answers false then.
    bool CanStartPurchasing();

    /// None when the store, the product or its price is missing.
    std::optional<std::string> GetPrice(const std::string& productId) const;
    /// 0 when missing.
    double GetPriceDecimal(const std::string& productId) const;
    /// Empty when missing.
    std::string GetPriceCurrency(const std::string& productId) const;

    bool TryStartBuyProduct(const std::string& purchaseName);
    bool TryStartBuyProduct(const std::string& purchaseName, std::optional<TransactionData>& transaction);
    Engine::Promise<bool> TryRestorePurchases();
    /// The purchase is granted and saved: the store may consume it.
    void ConfirmPurchase(const TransactionData& transaction);

    void OnInitialized() override;
    void OnInitializeFailed(Services::StoreStartFailure reason, std::string_view message) override;
    Services::PurchaseProcessing ProcessPurchase(const Services::StoreProduct& product) override;
    void OnPurchaseFailed(const Services::StoreProduct& product, Services::StorePurchaseFailure reason) override;
    void OnPurchaseDeferred(const Services::StoreProduct& product) override;

private:
    /// What a receipt says, read as its store writes it.
    struct ReadReceipt {
        std::string Signature;
        std::string Receipt;
        int PurchaseState = 0;
    };

    bool Initialize();
    bool StartInitialize();
    void FinishInitialization(bool success);
    ReadReceipt Read(const Services::StoreProduct& product, std::string& storeName);
    TransactionData* TryRestoreTransaction(const Services::StoreProduct& product);
    void ProcessInternalPurchase(const std::string& productId, const std::string& receipt, const std::string& signature,
                                 const std::string& transactionId);
    void Register(TransactionData transaction);
    TransactionData* FindRegistered(const std::string& productId);

    void Trace(const std::string& text) const { _log(LogType::Log, text); }
    void TraceWarning(const std::string& text) const { _log(LogType::Warning, text); }
    void TraceError(const std::string& text) const { _log(LogType::Error, text); }

    Services::IStoreService& _store;
    IPurchaseDataProvider* _dataProvider;
    LogCallback _log;
    PurchaseWrapperPlatform _platform;
    IapServiceState _state = IapServiceState::NotReady;
    Engine::Promise<bool> _initialization;
    bool _isNotReadyBecauseNoItems = false;
    std::map<std::string, TransactionData> _pending;
    /// Completed and raised, until the caller confirms them.
    std::map<std::string, Services::StoreProduct> _awaitingConfirmation;
    std::vector<InitCompleteAction> _initCompleteActions;
};

}  // namespace Tvn::StorePurchaseWrapper
