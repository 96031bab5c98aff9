/*
 * Runs purchases against a store service and reports their outcomes through OnPurchaseResult.
 * Initialization comes first: Initialize hands this object to the store, which answers through
 * OnInitialized or OnInitializeFailed. TryStartBuyProduct then registers a transaction in _pending
 * under its product id, where ProcessPurchase, OnPurchaseFailed or OnPurchaseDeferred finds it
 * and, once it is settled, removes it. A paid purchase also waits in _awaitingConfirmation, under
 * its transaction id, until the caller has granted it and calls ConfirmPurchase. One product can
 * therefore have only one registered purchase at a time, while different products can run side by
 * side.
 */
#include "shop/store/purchase_wrapper.h"

#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"

namespace Tvn::StorePurchaseWrapper {

namespace {

using Engine::Format;
using Engine::Json;
using Services::StorePurchaseFailure;

constexpr std::string_view GooglePlay = "GooglePlay";
constexpr std::string_view AmazonApps = "AmazonApps";
/// A purchase that the phone store of that name has not yet been paid for.
constexpr int GooglePlayPending = 4;

}  // namespace

PurchaseWrapper::PurchaseWrapper(Services::IStoreService& store, IPurchaseDataProvider* dataProvider, LogCallback log,
                                 [[maybe_unused]] bool isTestBuild, PurchaseWrapperPlatform platform)
    : _store(store), _dataProvider(dataProvider), _log(std::move(log)), _platform(std::move(platform)) {
    // A missing provider is logged, not refused: the object still gets built, but Initialize
    // returns false each time without one.
    if (!_dataProvider) {
        TraceError("PurchaseWrapper.Create: No purchaseDataProvider");
    }
}

// An action runs once, at the next end of an initialization; one added after a finished
// initialization waits for another. Null actions are dropped because FinishInitialization calls
// each without a check.
void PurchaseWrapper::AddInitCompleteAction(InitCompleteAction action) {
    if (action) {
        _initCompleteActions.push_back(std::move(action));
    }
}

bool PurchaseWrapper::TryInitialize() {
    return StartInitialize();
}

bool PurchaseWrapper::CanStartPurchasing() {
    if (IsReady()) {
        return true;
    }
    StartInitialize();
    return false;
}

bool PurchaseWrapper::StartInitialize() {
    const bool isStarted = Initialize();
    if (!isStarted) {
        _state = IapServiceState::NotReady;
    }
    return isStarted;
}

// True means only that the store was asked to start. Whether it did comes through OnInitialized or
// OnInitializeFailed, which settle _initialization.
bool PurchaseWrapper::Initialize() {
    Trace("PurchaseWrapper.Initialize");
    if (!_platform.IsApplicationRunning()) {
        Trace("PurchaseWrapper.Initialize: Init failed: application is not running");
        return false;
    }
    if (!_dataProvider || !_dataProvider->HasInternetConnection()) {
        TraceError("PurchaseWrapper.Initialize: Init failed: no internet connection");
        return false;
    }
    if (_state != IapServiceState::NotReady) {
        TraceWarning("PurchaseWrapper.Initialize: Init already in progress or done");
        return false;
    }
    // The promise and the state are set before the store is called. If the store answered inside
    // its Initialize, setting them afterwards would overwrite the final state with Initializing
    // and leave a new promise that nobody settles.
    _initialization = Engine::Promise<bool>();
    _state = IapServiceState::Initializing;
    std::vector<std::string> products = _dataProvider->GetActiveProductIds();
    Trace(Format("PurchaseWrapper.Initialize: found and added {0} products.", products.size()));
    _store.Initialize(*this, std::move(products));
    return true;
}

void PurchaseWrapper::OnInitialized() {
    Trace("PurchaseWrapper.OnInitialized");
    // Set before FinishInitialization, whose callbacks may use the wrapper at once: the
    // continuation in TryRestorePurchases calls that method again and needs the store to count as
    // ready.
    _state = IapServiceState::Ready;
    FinishInitialization(true);
    Trace(Format("PurchaseWrapper.OnInitialized: products: {0}", _store.GetProducts().size()));
    for (const Services::StoreProduct& product : _store.GetProducts()) {
        Trace("PurchaseWrapper.OnInitialized: product = definition.id: '" + product.Id +
              "', definition.storeSpecificId: '" + product.StoreSpecificId + "', metadata.localizedTitle: '" +
              product.LocalizedTitle + "', metadata.localizedPriceString: '" + product.LocalizedPriceString + "'");
    }
}

void PurchaseWrapper::OnInitializeFailed(Services::StoreStartFailure reason, std::string_view message) {
    TraceWarning(
        Format("PurchaseWrapper.OnInitializeFailed: reason: {0}, message: {1}", Engine::EnumName(reason), message));
    _state = IapServiceState::NotReady;
    _isNotReadyBecauseNoItems = reason == Services::StoreStartFailure::NoProductsAvailable;
    if (_dataProvider && _dataProvider->ShouldLogInitException()) {
        TraceError("PurchaseWrapper.OnInitializeFailed: Initialization failed");
    }
    FinishInitialization(false);
}

void PurchaseWrapper::FinishInitialization(bool success) {
    // The list is swapped out before the loop, so each action runs once, and an action that adds
    // another puts it in the fresh list instead of changing the one being walked.
    for (const InitCompleteAction& action : std::exchange(_initCompleteActions, {})) {
        action(success);
    }
    if (_initialization.IsPending()) {
        _initialization.Resolve(success);
    }
}

std::optional<std::string> PurchaseWrapper::GetPrice(const std::string& productId) const {
    const Services::StoreProduct* product = IsReady() ? _store.FindProduct(productId) : nullptr;
    if (!product || product->LocalizedPriceString.empty()) {
        return std::nullopt;
    }
    return product->LocalizedPriceString;
}

// The result 0 can mean not ready, a product unknown to the store, or a price text that does not
// parse, so it must not be read as a free product. A LocalizedPrice of "4.99" gives 4.99.
double PurchaseWrapper::GetPriceDecimal(const std::string& productId) const {
    const Services::StoreProduct* product = IsReady() ? _store.FindProduct(productId) : nullptr;
    return product ? Engine::ParseDouble(product->LocalizedPrice).value_or(0) : 0;
}

std::string PurchaseWrapper::GetPriceCurrency(const std::string& productId) const {
    const Services::StoreProduct* product = IsReady() ? _store.FindProduct(productId) : nullptr;
    return product ? product->IsoCurrencyCode : "";
}

bool PurchaseWrapper::TryStartBuyProduct(const std::string& purchaseName) {
    std::optional<TransactionData> transaction;
    return TryStartBuyProduct(purchaseName, transaction);
}

// True means that the purchase was started and its outcome goes to OnPurchaseResult; false means
// that no new transaction was registered. If the product is already in flight, transaction
// receives a copy of the running one, so the caller can see what blocks the request.
bool PurchaseWrapper::TryStartBuyProduct(const std::string& purchaseName, std::optional<TransactionData>& transaction) {
    transaction.reset();
    Trace("PurchaseWrapper.TryStartBuyProduct: purchaseName = '" + purchaseName + "'");
    const std::string productId = _dataProvider ? _dataProvider->GetProductIdByPurchaseName(purchaseName) : "";
    if (productId.empty()) {
        TraceError("PurchaseWrapper.TryStartBuyProduct: Cannot find product id for '" + purchaseName + "'");
        return false;
    }
    if (!IsReady()) {
        StartInitialize();
        TraceError("PurchaseWrapper.TryStartBuyProduct: wrapper is not initialized");
        return false;
    }
    if (const TransactionData* running = FindRegistered(productId);
        running && running->CurrentState == TransactionState::PENDING) {
        TraceError("PurchaseWrapper.TryStartBuyProduct: another transaction with same product id is in progress");
        transaction = *running;
        return false;
    }
    const Services::StoreProduct* product = _store.FindProduct(productId);
    // No store of this platform names its users.
    const std::string userId;
    Trace(Format("PurchaseWrapper.TryStartBuyProduct(Amazon): userId is {0} isProd: {1}", userId, false));
    transaction = TransactionData{.ProductId = productId,
                                  .PurchaseName = purchaseName,
                                  .UserId = userId,
                                  .CurrentState = TransactionState::PENDING};
    // The provider cannot be null here: without one, productId would be empty and the method would
    // have returned above. This branch completes the purchase without the store, so
    // OnPurchaseResult fires before the method returns.
    if (_dataProvider->TriggerEmptyPurchase()) {
        Trace(Format("PurchaseWrapper.TryStartBuyProduct: trigger empty purchase (productId: '{0}')", productId));
        Register(*transaction);
        ProcessInternalPurchase(productId, "", "", "");
        return true;
    }
    if (product && product->IsAvailableToPurchase) {
        Trace(Format("PurchaseWrapper.TryStartBuyProduct: add transaction (productId: '{0}')", productId));
        // Registered before the store is called, because the answer is matched by product id. A
        // store answering inside InitiatePurchase would otherwise find no transaction: a payment
        // would take the restore path and a failure would be skipped.
        Register(*transaction);
        _store.InitiatePurchase(productId);
        return true;
    }
    TraceError("PurchaseWrapper.TryStartBuyProduct: product with id " + productId + " not found");
    return false;
}

// The receipt is JSON inside JSON: the outer object holds Store and Payload, the payload text
// holds json and signature, and for GooglePlay the json text holds purchaseState. Each layer is a
// string to be parsed on its own. With Store GooglePlay, a payload whose signature is abc and
// whose json is {"purchaseState":4} gives Signature abc, that json text as Receipt, and
// PurchaseState 4. storeName is written only once the outer object has been parsed.
PurchaseWrapper::ReadReceipt PurchaseWrapper::Read(const Services::StoreProduct& product, std::string& storeName) {
    const std::optional<Json> receipt = Json::TryParse(product.Receipt);
    if (!receipt || !receipt->IsObject()) {
        TraceError("PurchaseWrapper.ProcessPurchase: receipt JSON parse error");
        // A receipt that cannot be parsed is passed on as it came, with the transaction id in
        // place of the signature.
        return {.Signature = product.TransactionId, .Receipt = product.Receipt};
    }
    storeName = (*receipt)["Store"].AsString();
    const std::string& payloadText = (*receipt)["Payload"].AsString();
    // For Amazon the transaction id serves as the receipt, and the payload is not parsed.
    if (storeName == AmazonApps) {
        return {.Receipt = product.TransactionId};
    }
    const std::optional<Json> payload = Json::TryParse(payloadText);
    if (!payload || !payload->IsObject()) {
        TraceError("PurchaseWrapper.ProcessPurchase: receipt JSON parse error");
        return {.Signature = product.TransactionId, .Receipt = product.Receipt};
    }
    ReadReceipt read{.Signature = (*payload)["signature"].AsString(), .Receipt = (*payload)["json"].AsString()};
    if (storeName != GooglePlay) {
        return read;
    }
    if (read.Receipt.empty()) {
        TraceError("PurchaseWrapper.ProcessPurchase: receipt JSON parse error: json is null");
        return read;
    }
    const std::optional<Json> purchase = Json::TryParse(read.Receipt);
    if (!purchase || !purchase->IsObject()) {
        TraceError("PurchaseWrapper.ProcessPurchase: receipt JSON parse error");
    } else if (!(*purchase)["purchaseState"].IsInteger()) {
        TraceError("PurchaseWrapper.ProcessPurchase: Key 'purchaseState' not found");
    } else {
        read.PurchaseState = (*purchase)["purchaseState"].AsInt();
    }
    return read;
}

// Pending tells the store to keep the purchase, and it is the answer for every product that has an
// id. A paid purchase is released later by ConfirmPurchase; returning Complete for it would let
// the store drop the payment before it has been granted.
Services::PurchaseProcessing PurchaseWrapper::ProcessPurchase(const Services::StoreProduct& product) {
    const std::string& productId = product.Id;
    if (productId.empty()) {
        TraceError("PurchaseWrapper.ProcessPurchase: Invalid PurchaseEventArgs (no product id)");
        return Services::PurchaseProcessing::Complete;
    }
    std::string storeName;
    const ReadReceipt read = Read(product, storeName);
    Trace(Format("PurchaseWrapper.ProcessPurchase: found {0} pending transactions", _pending.size()));
    TransactionData* transaction = FindRegistered(productId);
    if (!transaction) {
        TraceWarning("PurchaseWrapper.ProcessPurchase: no current transaction data for purchase '" + productId +
                     "', trying to restore.");
        transaction = TryRestoreTransaction(product);
    }
    if (!transaction) {
        TraceError("PurchaseWrapper.ProcessPurchase: cannot restore transaction data for '" + productId + "'");
        return Services::PurchaseProcessing::Pending;
    }
    transaction->StoreName = storeName;
    transaction->Signature = read.Signature;
    transaction->Receipt = read.Receipt;
    transaction->TransactionId = product.TransactionId;
    // A GooglePlay purchase in state 4 is not paid yet. It leaves before _awaitingConfirmation is
    // filled, and its transaction stays PENDING in _pending, so TryStartBuyProduct refuses the
    // product until a later delivery or failure settles it.
    if (storeName == GooglePlay && read.PurchaseState == GooglePlayPending) {
        Trace("PurchaseWrapper.ProcessPurchase: transaction for purchase '" + productId + "' is still pending.");
        return Services::PurchaseProcessing::Pending;
    }
    if (storeName == GooglePlay) {
        Trace(Format("PurchaseWrapper.ProcessPurchase: transaction for purchase '{0}', purchase state = '{1}'.",
                     productId, read.PurchaseState));
    } else if (storeName == AmazonApps) {
        Trace("PurchaseWrapper.ProcessPurchase(Amazon): userId is " + transaction->UserId);
    }
    // Consumed only once the caller has granted it.
    _awaitingConfirmation.insert_or_assign(product.TransactionId, product);
    // Must follow the entry in _awaitingConfirmation: a listener of OnPurchaseResult may call
    // ConfirmPurchase at once, and that does nothing for an id it cannot find.
    ProcessInternalPurchase(productId, read.Receipt, read.Signature, product.TransactionId);
    return Services::PurchaseProcessing::Pending;
}

// Receipt, signature and transaction id serve only the log here; ProcessPurchase has already
// stored them in the registered transaction.
void PurchaseWrapper::ProcessInternalPurchase(const std::string& productId, const std::string& receipt,
                                              const std::string& signature, const std::string& transactionId) {
    // The receipt and its signature prove a payment, so the log shows only how long they are.
    Trace("PurchaseWrapper.ProcessInternalPurchase: productId = '" + productId + "', receipt = '" +
          Format("<{0} characters>", receipt.size()) + "', signature = '" +
          Format("<{0} characters>", signature.size()) + "', transactionId = '" + transactionId + "'");
    TransactionData* transaction = FindRegistered(productId);
    if (!transaction) {
        TraceWarning("PurchaseWrapper.ProcessInternalPurchase: transaction is not found (productId = '" + productId +
                     "')");
        return;
    }
    Trace("PurchaseWrapper.ProcessInternalPurchase: complete transaction (productId = '" + productId + "')");
    transaction->CurrentState = TransactionState::COMPLETED;
    // Copied because erase destroys the entry behind the pointer. The entry goes before the
    // listeners are called, so a listener can start a new purchase of the same product without
    // being refused as a duplicate.
    const TransactionData completed = *transaction;
    _pending.erase(productId);
    OnPurchaseResult.Invoke(completed);
}

// An id that is not waiting is ignored, so a second confirmation of the same purchase has no
// effect.
void PurchaseWrapper::ConfirmPurchase(const TransactionData& transaction) {
    const auto waiting = _awaitingConfirmation.find(transaction.TransactionId);
    if (waiting == _awaitingConfirmation.end()) {
        return;
    }
    // The store is told first, because waiting->second is gone after the erase.
    _store.ConfirmPendingPurchase(waiting->second);
    _awaitingConfirmation.erase(waiting);
}

// Rebuilds the transaction of a payment that no registered request waits for, for example one made
// before a restart. The purchase name is looked up from the product id, and ProcessPurchase adds
// the store's details. The pointer refers into _pending and must not be used after the entry is
// erased.
TransactionData* PurchaseWrapper::TryRestoreTransaction(const Services::StoreProduct& product) {
    const std::string& productId = product.Id;
    Trace("PurchaseWrapper.TryRestoreTransaction: trying to restore pending transaction with product id '" + productId +
          "'");
    if (productId.empty()) {
        TraceWarning("PurchaseWrapper.TryRestoreTransaction: productId is empty");
        return nullptr;
    }
    if (TransactionData* registered = FindRegistered(productId)) {
        return registered;
    }
    const std::string purchaseName = _dataProvider ? _dataProvider->GetPurchaseNameByProductId(productId) : "";
    if (purchaseName.empty()) {
        TraceWarning("PurchaseWrapper.TryRestoreTransaction: purchase not found for productId: '" + productId + "'");
        return nullptr;
    }
    Trace("PurchaseWrapper.TryRestoreTransaction: add transaction (productId: '" + productId + "')");
    Register({.ProductId = productId, .PurchaseName = purchaseName, .CurrentState = TransactionState::PENDING});
    return FindRegistered(productId);
}

void PurchaseWrapper::OnPurchaseFailed(const Services::StoreProduct& product, StorePurchaseFailure reason) {
    const std::string& productId = product.Id;
    if (productId.empty()) {
        TraceWarning("PurchaseWrapper.OnPurchaseFailed: purchase failed, but product is invalid, skipping");
        return;
    }
    TransactionData* transaction = FindRegistered(productId);
    if (!transaction) {
        TraceWarning("PurchaseWrapper.OnPurchaseFailed: purchase failed, but no active transaction found, skipping.");
        return;
    }
    transaction->FailureReason = reason;
    const bool isCancelled = reason == StorePurchaseFailure::UserCancelled;
    if (reason == StorePurchaseFailure::ExistingPurchasePending) {
        // Answered like any other failure: kept back, the buyer would never hear, and the product would stay in
        // flight for the rest of the run. The purchase that is pending still arrives through the store.
        TraceWarning("PurchaseWrapper.OnPurchaseFailed: another purchase pending");
    }
    transaction->CurrentState = isCancelled ? TransactionState::CANCELLED : TransactionState::FAILED;
    Trace(Format("PurchaseWrapper.OnPurchaseFailed: remove failed transaction (productId: '{0}')", productId));
    const TransactionData failed = *transaction;
    _pending.erase(productId);
    OnPurchaseResult.Invoke(failed);
    if (!isCancelled) {
        Trace(
            Format("PurchaseWrapper.OnPurchaseFailed: purchase failed (productId: '{0}', reason: '{1}', "
                   "storeErrorCode: '{2}', storeErrorDesc: '{3}')",
                   productId, Engine::EnumName(reason), _store.GetLastStoreSpecificErrorCode(),
                   _store.GetLastPurchaseFailureDescription()));
    }
}

void PurchaseWrapper::OnPurchaseDeferred(const Services::StoreProduct& product) {
    const std::string& productId = product.Id;
    if (productId.empty()) {
        return;
    }
    TraceError("PurchaseWrapper.OnPurchaseDeferred: Product '" + productId + "' purchase is deferred");
    if (TransactionData* transaction = FindRegistered(productId)) {
        // A deferred purchase is reported as FAILED, and IsDeferred tells it from a failure that
        // the store reported. If the payment arrives after the entry is gone, ProcessPurchase
        // takes it through TryRestoreTransaction.
        transaction->CurrentState = TransactionState::FAILED;
        transaction->IsDeferred = true;
        const TransactionData deferred = *transaction;
        OnPurchaseResult.Invoke(deferred);
    }
    Trace("PurchaseWrapper.OnPurchaseDeferred: remove transaction (productId: '" + productId + "')");
    _pending.erase(productId);
}

Engine::Promise<bool> PurchaseWrapper::TryRestorePurchases() {
    if (!_platform.IsIPhonePlayer) {
        TraceError("Unsupported platform for manual restore purchase");
        return Engine::Promise<bool>::Resolved(false);
    }
    if (!_dataProvider || !_dataProvider->HasInternetConnection()) {
        return Engine::Promise<bool>::Resolved(false);
    }
    // Tested before _isNotReadyBecauseNoItems, which OnInitialized does not clear: after a start
    // without products and then a successful one, the old flag would otherwise answer true without
    // restoring anything.
    if (IsReady()) {
        Engine::Promise<bool> restored;
        _store.RestoreTransactions(this, [restored](bool success) { restored.Resolve(success); });
        return restored;
    }
    if (_isNotReadyBecauseNoItems) {
        return Engine::Promise<bool>::Resolved(true);
    }
    StartInitialize();
    Engine::Promise<bool> restored;
    // Attached after StartInitialize, because Initialize replaces _initialization. Once the store
    // is ready, the second call takes the branch for a ready store, and its outcome settles the
    // promise already returned to the caller.
    _initialization.Then(this, [this, restored](bool isReady) {
        if (!isReady) {
            restored.Resolve(false);
            return;
        }
        restored.SettleFrom(TryRestorePurchases());
    });
    return restored;
}

void PurchaseWrapper::Register(TransactionData transaction) {
    // The key is copied first, since transaction is moved from in the argument list below. An
    // entry already under that id is replaced.
    const std::string productId = transaction.ProductId;
    _pending.insert_or_assign(productId, std::move(transaction));
}

TransactionData* PurchaseWrapper::FindRegistered(const std::string& productId) {
    const auto found = _pending.find(productId);
    return found == _pending.end() ? nullptr : &found->second;
}

}  // namespace Tvn::StorePurchaseWrapper
