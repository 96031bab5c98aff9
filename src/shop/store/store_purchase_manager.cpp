/*
 * Runs purchases through the wrapper and matches the wrapper's results to the buyers who wait for
 * them. InitializeStore makes the wrapper and subscribes to its results; a buy then files a
 * request under the purchase name and asks the wrapper to start it. OnPurchaseResult later takes
 * the request out, calls one of its callbacks and resolves its promise. A completed purchase with
 * no request goes to the stuck callback instead.
 */
#include "shop/store/store_purchase_manager.h"

#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "engine/data/enum.h"

namespace Game {

namespace {

using Services::StorePurchaseFailure;
using Tvn::StorePurchaseWrapper::TransactionData;
using Tvn::StorePurchaseWrapper::TransactionState;

// A deferred transaction is reported as deferred whatever its failure reason says, so that test
// comes first. A reason that no case names ends as FailedToPurchase. The function also runs for
// completed transactions, whose reason is then not used.
BuyRequestFailureReason ReasonOf(const TransactionData& transaction) {
    if (transaction.IsDeferred) {
        return BuyRequestFailureReason::PurchaseDeferred;
    }
    switch (transaction.FailureReason) {
        case StorePurchaseFailure::PurchasingUnavailable:
            return BuyRequestFailureReason::PurchasingUnavailable;
        case StorePurchaseFailure::ExistingPurchasePending:
            return BuyRequestFailureReason::ExistingPurchasePending;
        case StorePurchaseFailure::ProductUnavailable:
            return BuyRequestFailureReason::ProductUnavailable;
        case StorePurchaseFailure::SignatureInvalid:
            return BuyRequestFailureReason::SignatureInvalid;
        case StorePurchaseFailure::UserCancelled:
            return BuyRequestFailureReason::UserCancelled;
        case StorePurchaseFailure::PaymentDeclined:
            return BuyRequestFailureReason::PaymentDeclined;
        case StorePurchaseFailure::DuplicateTransaction:
            return BuyRequestFailureReason::DuplicateTransaction;
        case StorePurchaseFailure::Unknown:
            return BuyRequestFailureReason::Unknown;
    }
    return BuyRequestFailureReason::FailedToPurchase;
}

}  // namespace

StorePurchaseManager::StorePurchaseManager(const NetworkManager& network, GameVersion version,
                                           Services::IStoreService& store)
    : _network(network), _version(std::move(version)), _store(store) {
    _isFakeStore = Configs::Get().IsEditor || _version.VersionType != GameVersionType::Prod;
}

void StorePurchaseManager::InitializeStore(const std::vector<PremiumProduct>& products, Success stuck) {
    _isInitialized = false;
    _stuck = std::move(stuck);
    // With no products the call keeps the new stuck callback and makes no wrapper. Until a later
    // call brings products, prices read as empty or 0 and a buy fails as NotInitialized.
    if (products.empty()) {
        Log::TraceError(GameLogTag::IAP,
                        "StorePurchaseManager: The product count is 0, purchasing is initialized later");
        return;
    }
    Log::TraceFormat(GameLogTag::IAP, "StorePurchaseManager: Fake store: {0}", _isFakeStore);
    // The wrapper gets a bare pointer to the provider, which this object owns, so the provider has
    // to stay alive for as long as the wrapper uses it.
    _dataProvider = std::make_unique<StorePurchaseDataProvider>(_network, _version, products);
    _wrapper = std::make_unique<Tvn::StorePurchaseWrapper::PurchaseWrapper>(
        _store, _dataProvider.get(), [](Tvn::LogType, const std::string& text) { Log::Trace(GameLogTag::IAP, text); },
        _isFakeStore,
        Tvn::StorePurchaseWrapper::PurchaseWrapperPlatform{.IsIPhonePlayer =
                                                               Configs::Get().Platform == RuntimePlatform::IPhone});
    // Registered before TryInitialize, so that a completion reported during that call also sets
    // the flag.
    _wrapper->AddInitCompleteAction([this](bool success) {
        Log::TraceFormat(GameLogTag::IAP, "StorePurchaseManager: Initialization complete, success: {0}", success);
        _isInitialized = success;
    });
    _wrapper->TryInitialize();
    _wrapper->OnPurchaseResult.Add(this, &StorePurchaseManager::OnPurchaseResult);
}

// Follows the provider's rule, not the _isFakeStore flag that the wrapper is given, and answers
// false until InitializeStore has made a provider.
bool StorePurchaseManager::IsFakeStore() const {
    return _dataProvider && _dataProvider->TriggerEmptyPurchase();
}

// Gives the key under which requests are filed. "sale_5" becomes "bv_sale_5", while "bv_sale_5"
// and ids without "sale" pass unchanged, so applying it twice does no harm.
std::string StorePurchaseManager::PurchaseNameOf(const std::string& productId) {
    const std::string prefix(StorePurchaseDataProvider::StorePrefix);
    const bool isSale = productId.find("sale") != std::string::npos && productId.find(prefix) == std::string::npos;
    return isSale ? prefix + productId : productId;
}

bool StorePurchaseManager::IsDuplicated(const std::string& productId) const {
    return _requests.contains(PurchaseNameOf(productId));
}

void StorePurchaseManager::OnException(const std::exception& exception) {
    Log::TraceError(GameLogTag::IAP, std::string("[StorePurchaseManager] ") + exception.what());
}

std::string StorePurchaseManager::GetPriceCurrency(const std::string& productId) const {
    return _wrapper ? _wrapper->GetPriceCurrency(productId) : "";
}

std::string StorePurchaseManager::GetPriceString(const std::string& productId) const {
    return _wrapper ? _wrapper->GetPrice(productId).value_or("") : "";
}

double StorePurchaseManager::GetPrice(const std::string& productId) const {
    return _wrapper ? _wrapper->GetPriceDecimal(productId) : 0;
}

// The price is known only while a request for the product is in flight, since it is read from that
// request; otherwise the answer is 0.
double StorePurchaseManager::GetReferencePrice(const std::string& productId) const {
    const auto request = _requests.find(PurchaseNameOf(productId));
    return request == _requests.end() ? 0 : request->second.PriceUsd;
}

void StorePurchaseManager::BuyProductID(const PremiumProduct& product, Success success, Failure failure) {
    _currentProduct = product;
    // The failure callback is copied, not moved, because StartPurchase and the exception handler
    // each need one.
    StartPurchase(product, std::move(success), failure).Catch(this, [failure](const std::exception& error) {
        Log::TraceException(error);
        failure(BuyRequestFailureReason::Exception);
    });
}

Engine::Promise<BuyResultArgs> StorePurchaseManager::StartPurchase(const PremiumProduct& product, Success success,
                                                                   Failure failure) {
    const std::string name = PurchaseNameOf(product.Id);
    Log::Trace(GameLogTag::IAP, "StorePurchaseManager: Start purchase: " + name);
    if (name.empty()) {
        Log::TraceError(GameLogTag::IAP, "StorePurchaseManager: A product without an id cannot be bought");
        failure(BuyRequestFailureReason::ProductNotAvailable);
        // The failure callback has already told the buyer, so the promise resolves with an empty
        // result instead of being rejected.
        return Engine::Promise<BuyResultArgs>::Resolved(BuyResultArgs{});
    }
    // A second buy of a name in flight shares the first one's promise. Its own callbacks are not
    // kept, so IsDuplicated is the way to find out beforehand.
    if (const auto pending = _requests.find(name); pending != _requests.end()) {
        Log::Trace(GameLogTag::IAP, "StorePurchaseManager: The purchase already exists: " + name);
        return pending->second.Promise;
    }
    // The request is filed before the wrapper starts, because OnPurchaseResult looks it up by name
    // and would treat a completed purchase without one as stuck.
    Request& request = _requests[name];
    request = {.OnSuccess = std::move(success), .OnFailure = failure, .PriceUsd = product.PriceUSD};
    // Copied out now, since the map entry may be gone by the time the promise is returned: a
    // refusal erases it below, and so does a result.
    const Engine::Promise<BuyResultArgs> promise = request.Promise;
    if (_wrapper && _wrapper->TryStartBuyProduct(name)) {
        Log::Trace(GameLogTag::IAP, "StorePurchaseManager: The purchase has started: " + name);
        return promise;
    }
    // The wrapper refused it: the buyer hears why, and nothing stays in flight.
    _requests.erase(name);
    // A ready wrapper that refuses means the product cannot be bought; no wrapper, or one that is
    // not ready, means the store is not initialized. The request is already erased, so the
    // callback may try the same product again.
    failure(_wrapper && _wrapper->IsReady() ? BuyRequestFailureReason::ProductUnavailable
                                            : BuyRequestFailureReason::NotInitialized);
    return promise;
}

void StorePurchaseManager::OnPurchaseResult(const TransactionData& transaction) {
    if (transaction.ProductId.empty()) {
        return;
    }
    const BuyRequestFailureReason reason = ReasonOf(transaction);
    // Built before the request is erased, because ResultOf reads the price from it. A request
    // filed at 4.99 gives a Price of 4.99 here, but would give 0 after the erase.
    const BuyResultArgs result = ResultOf(transaction);
    const bool isCompleted = transaction.CurrentState == TransactionState::COMPLETED;
    if (const auto found = _requests.find(transaction.ProductId); found != _requests.end()) {
        Log::TraceFormat(GameLogTag::IAP, "StorePurchaseManager: The purchase of {0} ends: {1}", transaction.ProductId,
                         Engine::EnumName(transaction.CurrentState));
        // The request is copied and erased before its callbacks run, so a callback can start a new
        // purchase of the same product without meeting the old entry.
        const Request request = found->second;
        _requests.erase(found);
        if (isCompleted && request.OnSuccess) {
            request.OnSuccess(result);
        } else if (!isCompleted && request.OnFailure) {
            request.OnFailure(reason);
        }
        // The promise resolves after a failure too, with the same kind of result. Whether the
        // purchase succeeded is told by the callbacks, not by the promise.
        request.Promise.Resolve(result);
        return;
    }
    // No request waits for this transaction. A completed one goes to the stuck callback with a
    // Price of 0, as no request holds its price; any other state is dropped.
    if (isCompleted) {
        Log::Trace(GameLogTag::IAP, "StorePurchaseManager: A stuck purchase arrived: " + transaction.ProductId);
        if (_stuck) {
            _stuck(result);
        }
    }
}

// The price is the product's reference price in USD, not the sum charged in the player's currency.
// The one receipt text fills Receipt, FullReceipt and Payload alike.
BuyResultArgs StorePurchaseManager::ResultOf(const TransactionData& transaction) const {
    return {.Id = transaction.ProductId,
            .Store = transaction.StoreName,
            .Receipt = transaction.Receipt,
            .Signature = transaction.Signature,
            .CurrencyType = CurrencyType::USD,
            .Price = GetReferencePrice(transaction.ProductId),
            .FullReceipt = transaction.Receipt,
            .TransactionId = transaction.TransactionId,
            .Payload = transaction.Receipt};
}

// Neither callback is kept or called. Restored purchases that come through OnPurchaseResult
// without a request reach the stuck callback.
void StorePurchaseManager::RestorePurchases(std::function<void()>, std::function<void()>) {
    if (_wrapper) {
        _wrapper->TryRestorePurchases();
    }
}

// Only the product id and the transaction id are passed on, so both must be kept from the result
// that the buyer or the stuck callback received.
void StorePurchaseManager::ConfirmPurchase(const BuyResultArgs& result) {
    if (_wrapper) {
        _wrapper->ConfirmPurchase({.ProductId = result.Id, .TransactionId = result.TransactionId});
    }
}

}  // namespace Game
