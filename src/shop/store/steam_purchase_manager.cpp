/*
 * Sells products through the desktop store's client and the backend together. Once the client is
 * ready, the backend's inventory fills _activeProducts, which the price getters and BuyProductID
 * depend on. A purchase then goes through three steps: the backend starts it, the client reports
 * the player's response, and the backend finalises it. _currentRequests holds the callbacks by
 * product name until the outcome is known. _delayedProductName and _delayedTransactionId describe
 * the one purchase that waits for the client's response, because that response names no product.
 */
#include "shop/store/steam_purchase_manager.h"

#include "core/logging/log.h"
#include "core/platform/country_helper.h"
#include "engine/data/json.h"
#include "services/store/app_store_service.h"
#include "services/store/steam_in_app_wrapper.h"
#include "services/store/steam_manager.h"
#include "shop/store/in_app_exceptions.h"

namespace Game {

namespace {

using Engine::Json;
using Info = SteamHelper::BrainCloudSteamResponseInfo;

void TraceSteam(const std::string& text) {
    Log::Trace(GameLogTag::IAP, text);
}

void TraceSteamError(const std::string& text) {
    Log::TraceError(GameLogTag::IAP, text);
}

/// The desktop store's error code as a failure reason: `Unknown` where the code plus 100 names none.
BuyRequestFailureReason ReasonOfSteamCode(int code) {
    // Code 7 becomes 107, which counts only if it lies within one of the two runs of enum values
    // below. The check comes before the cast, because a cast alone would turn any number into a
    // reason that may have no name.
    const int value = code + 100;
    const bool isDefined = (value >= static_cast<int>(BuyRequestFailureReason::Steam_Success) &&
                            value <= static_cast<int>(BuyRequestFailureReason::Steam_UserAlreadyBilling)) ||
                           (value >= static_cast<int>(BuyRequestFailureReason::Steam_InsufficientFunds) &&
                            value <= static_cast<int>(BuyRequestFailureReason::Steam_UserHasPendingTransaction));
    return isDefined ? static_cast<BuyRequestFailureReason>(value) : BuyRequestFailureReason::Unknown;
}

}  // namespace

// The wrapper exists before the handlers are added to its events. OnSteamInitialized starts the
// loading of prices, and OnTransactionResponse continues a purchase that BuyProductID began.
SteamPurchaseManager::SteamPurchaseManager(Services::SteamManager& steam, Services::AppStoreService& appStore)
    : _steam(steam), _appStore(appStore), _wrapper(std::make_unique<Services::SteamInAppWrapper>(steam)) {
    _wrapper->PurchasesInitialized.Add(this, &SteamPurchaseManager::OnSteamInitialized);
    _wrapper->TransactionResponse.Add(this, &SteamPurchaseManager::OnTransactionResponse);
}

// Defined here, where SteamInAppWrapper is a complete type, as the deletion of the wrapper
// requires.
SteamPurchaseManager::~SteamPurchaseManager() = default;

// Only checks the client. The prices are requested later, from OnSteamInitialized, so
// IsInitialized can still be false after this returns.
void SteamPurchaseManager::InitializeStore(const std::vector<PremiumProduct>&, Success) {
    if (!_steam.Initialized()) {
        TraceSteamError("Steam: Initialize: SteamManager is not Initialized");
    }
}

// Needs the running client, its overlay and a loaded inventory. The first two are asked anew on
// each call, so the answer can change back to false during a run.
bool SteamPurchaseManager::IsInitialized() const {
    return _steam.Initialized() && _steam.IsOverlayEnabled() && _isInitialized;
}

void SteamPurchaseManager::OnException(const std::exception& exception) {
    Log::TraceFormat(GameLogTag::IAP, LogType::Error, "Steam: Exception: {0}", exception.what());
}

// The currency belongs to the player and not to a product, so the id does not matter.
std::string SteamPurchaseManager::GetPriceCurrency(const std::string&) const {
    return _wrapper->Currency;
}

std::string SteamPurchaseManager::GetPriceString(const std::string& productId) const {
    FindPrice(productId);
    return "";
}

// 0 means that the price is unknown, either because no inventory is loaded or because it lacks the
// product; FindPrice logs which of the two.
double SteamPurchaseManager::GetPrice(const std::string& productId) const {
    const SteamHelper::PriceData* price = FindPrice(productId);
    return price ? price->Price : 0;
}

double SteamPurchaseManager::GetReferencePrice(const std::string& productId) const {
    const SteamHelper::PriceData* price = FindPrice(productId);
    return price ? price->ReferencePrice : 0;
}

// The pointer leads into _activeProducts and is valid only until the next inventory replaces that
// map, so callers read it at once.
const SteamHelper::PriceData* SteamPurchaseManager::FindPrice(const std::string& productId) const {
    if (!_activeProducts) {
        TraceSteamError("Steam: GetPrice: products null");
        return nullptr;
    }
    const auto found = _activeProducts->find(productId);
    if (found == _activeProducts->end()) {
        TraceSteamError("Steam: GetPrice: " + productId + " not found");
        return nullptr;
    }
    return &found->second;
}

void SteamPurchaseManager::OnSteamInitialized() {
    if (!_wrapper->InitializedAndOverlayEnabled()) {
        TraceSteamError("Steam: OnSteamInitialized: steam not InitializedAndOverlayEnabled");
        return;
    }
    // A missing currency is logged but does not stop the request; the inventory is then asked for
    // with an empty currency.
    if (_wrapper->Currency.empty()) {
        TraceSteamError("Steam: OnSteamInitialized: currency not found");
    }
    TraceSteam("Steam: OnSteamInitialized: currency '" + _wrapper->Currency + "'");
    _appStore.GetSalesInventory(
        this, StoreId, _wrapper->Currency, [this](const std::string& json) { OnGetActiveProductSuccess(json); },
        [this](int status, int code, const std::string& error) { OnGetActiveProductFailed(status, code, error); });
}

void SteamPurchaseManager::OnGetActiveProductSuccess(const std::string& json) {
    TraceSteam("Steam: OnGetActiveProductSuccess: json '" + json + "'");
    std::optional<Info> info;
    // This also catches a readable answer whose status is not 200. The method ends here without
    // touching _isInitialized or the prices loaded before.
    if (!Info::TryParse(json, info)) {
        TraceSteamError("Steam: OnGetActiveProductSuccess: error parse response");
        return;
    }
    std::map<std::string, SteamHelper::PriceData> products;
    if (!info->TryGetProductInventory(products)) {
        TraceSteamError("Steam: OnGetActiveProductSuccess: error parse productInventory");
    } else if (products.empty()) {
        TraceSteamError("Steam: OnGetActiveProductSuccess: products not found");
    } else {
        // The flag and the prices are set together, and only for an inventory with at least one
        // product. An unreadable or empty one falls through to the failure handler below.
        _isInitialized = true;
        _activeProducts = std::move(products);
        return;
    }
    OnGetActiveProductFailed(info->Status, info->ResultCode, info->ErrorMessage.value_or(""));
}

void SteamPurchaseManager::OnGetActiveProductFailed(int status, int code, const std::string& error) {
    // Only the flag is reset. Prices from an earlier inventory stay in _activeProducts, and the
    // getters go on answering from them.
    _isInitialized = false;
    Log::TraceFormat(GameLogTag::IAP, LogType::Error, "Steam: OnGetActiveProductFailed: {0} {1} {2}", status, code,
                     error);
}

// Rejects what cannot be started, records the request and then asks the backend to start it. The
// outcome comes later through one of the two callbacks. The product must be in the loaded
// inventory, since the backend is given the SteamId found there and not the product's own id.
void SteamPurchaseManager::BuyProductID(const PremiumProduct& product, Success success, Failure failure) {
    const std::string& name = product.Id;
    TraceSteam("Steam: StartPurchase: productId = '" + name + "'");
    const SteamHelper::PriceData* price = nullptr;
    if (!_activeProducts) {
        TraceSteamError("Steam: StartPurchase: products is null");
    } else if (const auto found = _activeProducts->find(name); found == _activeProducts->end()) {
        TraceSteamError("Steam: StartPurchase: purchaseName '" + name + "' not found");
    } else {
        price = &found->second;
    }
    if (!price) {
        BuyRequestFailure(name, BuyRequestFailureReason::ProductNotAvailable, failure);
        return;
    }
    TraceSteam("Steam: StartPurchase: SteamId '" + price->SteamId + "' found for purchaseName '" + name + "'");
    // A repeated request for a product in flight is dropped without calling its callbacks; the
    // first request keeps its own. This check stands before the next one, which would otherwise
    // report a failure for a mere second press on the same product.
    if (const auto existing = _currentRequests.find(name); existing != _currentRequests.end()) {
        TraceSteam("Steam: StartPurchase: purchase already found (purchaseName = '" + existing->second.ProductId +
                   "')");
        return;
    }
    if (!_delayedProductName.empty()) {
        // The client answers one purchase at a time, and its answer names no product: this one waits its turn.
        TraceSteamError("Steam: StartPurchase: another purchase is being started (purchaseName = '" +
                        _delayedProductName + "')");
        BuyRequestFailure(name, BuyRequestFailureReason::Steam_UserHasPendingTransaction, failure);
        return;
    }
    TraceSteam("Steam: SteamIapController.StartPurchase: fire purchase started event (purchaseName = '" + name + "')");
    // The handlers of the start get no product name and find the request through
    // _delayedProductName, so the name and the request are both recorded before the call goes out.
    _delayedProductName = name;
    _currentRequests[name] = {
        .SteamId = price->SteamId, .SuccessCallback = std::move(success), .FailureCallback = failure};
    _appStore.StartPurchase(
        this, StoreId,
        Json::Object({{"language", CountryHelper::SystemLanguageToLocaleCode()}, {"itemId", price->SteamId}}),
        [this](const std::string& json) { OnStartPurchaseSuccess(json); },
        [this](int status, int code, const std::string& error) { OnStartPurchaseFailed(status, code, error); });
    _delayedTransactionId.clear();
}

// On success the request stays open and only the transaction id is noted. _delayedProductName
// stays set as well, so other products are refused until the client's response arrives.
void SteamPurchaseManager::OnStartPurchaseSuccess(const std::string& json) {
    std::optional<Info> info;
    SteamHelper::TransactionSummary summary;
    if (!Info::TryParse(json, info)) {
        TraceSteamError("Steam: OnStartPurchaseSuccess: error parse response");
    } else if (!info->IsResultCodeOk()) {
        TraceSteamError("Steam: OnStartPurchaseSuccess: wrong response ResultCode");
    } else if (!info->TryGetTransactionSummary(summary)) {
        TraceSteamError("Steam: OnStartPurchaseSuccess: error parse transactionSummary");
    } else {
        const std::string transactionId = info->TransactionId.value_or("");
        TraceSteam("Steam: OnStartPurchaseSuccess: purchaseName " + _delayedProductName + " OrderId '" +
                   summary.OrderId + "' TransactionId " + transactionId);
        _delayedTransactionId = transactionId;
        return;
    }
    // The record can exist although TryParse gave false: a status of 400 with readable data is
    // reported as 400. Zeros and an empty text stand for an answer that could not be read at all.
    OnStartPurchaseFailed(info ? info->Status : 0, info ? info->ResultCode : 0,
                          info ? info->ErrorMessage.value_or("") : "");
}

void SteamPurchaseManager::OnStartPurchaseFailed(int status, int code, const std::string& error) {
    // std::exchange empties the name before FailRequest runs the buyer's callback, so that
    // callback can already start another purchase.
    FailRequest(std::exchange(_delayedProductName, ""), BuyRequestFailureReason::FailedToPurchase);
    Log::TraceFormat(GameLogTag::IAP, LogType::Error,
                     "Steam: OnStartPurchaseFailed: status '{0}' code '{1}' error '{2}'", status, code, error);
}

void SteamPurchaseManager::OnTransactionResponse(std::uint32_t appId, std::uint64_t orderId, std::uint8_t authorized) {
    Log::TraceFormat(GameLogTag::IAP,
                     "Steam: OnFinalizePurchaseSuccess: m_unAppID '{0}' m_ulOrderID '{1}' m_bAuthorized '{2}'", appId,
                     orderId, static_cast<int>(authorized));
    // Taking the name frees the place for the next product while this one is being finalised. A
    // response that comes when no purchase is waiting finds no request and is ignored.
    const std::string name = std::exchange(_delayedProductName, "");
    const auto request = _currentRequests.find(name);
    if (request == _currentRequests.end()) {
        return;
    }
    // Kept as decimal text, because OnFinalizePurchaseSuccess compares it with the order id in the
    // backend's answer, which is a text too.
    request->second.OrderId = std::to_string(orderId);
    // The request gets its own copy, since the shared field will be taken over by the next
    // purchase.
    request->second.TransactionId = _delayedTransactionId;
    // The authorisation is only logged: the backend's answer decides.
    _appStore.FinalizePurchase(
        this, StoreId, _delayedTransactionId, Json::Object({{"transId", _delayedTransactionId}}),
        [this, name](const std::string& json) { OnFinalizePurchaseSuccess(name, json); },
        [this, name](int status, int code, const std::string& error) {
            // The name is captured by value: _delayedProductName is already empty by now and may
            // hold another product when this answer comes.
            OnFinalizePurchaseFailed(name, status, code, error);
        });
}

// The product name passed in serves only to fail the request when the answer cannot be read. A
// readable answer is matched by its order id, so the request it settles is the one the backend
// names.
void SteamPurchaseManager::OnFinalizePurchaseSuccess(const std::string& productName, const std::string& json) {
    TraceSteam("Steam: OnFinalizePurchaseSuccess: " + json);
    std::optional<Info> info;
    SteamHelper::TransactionSummary summary;
    if (!Info::TryParse(json, info)) {
        TraceSteamError("Steam: OnFinalizePurchaseSuccess: error parse response " + json);
        FailRequest(productName, BuyRequestFailureReason::FailedToPurchase);
        return;
    }
    if (!info->TryGetTransactionSummary(summary)) {
        TraceSteamError("Steam: OnFinalizePurchaseSuccess: error parse transactionSummary " + json);
        FailRequest(productName, BuyRequestFailureReason::FailedToPurchase);
        return;
    }
    const auto request = std::ranges::find_if(
        _currentRequests, [&](const auto& entry) { return entry.second.OrderId == summary.OrderId; });
    const bool isFound = request != _currentRequests.end();
    // A copy, because the map entry that owns the key is erased before the name is used for the
    // last time.
    const std::string name = isFound ? request->first : "";
    TraceSteam("Steam: OnFinalizePurchaseSuccess: Product " + name + " SteamId " +
               (isFound ? request->second.SteamId : "") + " OrderId " + (isFound ? request->second.OrderId : "") +
               " TransactionId " + (isFound ? request->second.TransactionId : ""));
    if (!isFound) {
        TraceSteamError("Steam: OnFinalizePurchaseSuccess: wrong productionName " + json);
        return;
    }
    if (request->second.SteamId.empty() || request->second.OrderId.empty()) {
        TraceSteamError("Steam: OnFinalizePurchaseSuccess: summary.OrderId '" + summary.OrderId +
                        "' not found. summary.TransId " + summary.TransId);
        return;
    }
    const BuyRequestFailureReason reason = ReasonOfSteamCode(summary.SteamErrorCode);
    TraceSteam("Steam: OnFinalizePurchaseSuccess: handle existing promise (productId = '" + name + "')");
    // The request is moved out and erased before any callback runs. A callback may therefore buy
    // the same product again at once, and a second answer for this order finds nothing to settle.
    const BuyRequest answered = std::move(request->second);
    _currentRequests.erase(request);
    // Processed alone decides between success and failure. The error code supplies the reason for
    // a failure and is not looked at when the purchase was processed.
    if (!info->Processed) {
        BuyRequestFailure(name, reason, answered.FailureCallback);
        return;
    }
    if (answered.SuccessCallback) {
        // The backend's transaction id serves as both receipts. The price is the reference price
        // in US dollars, whatever currency the player paid in, to agree with CurrencyType::USD; it
        // is 0 if the loaded inventory no longer has the product.
        answered.SuccessCallback({.Id = name,
                                  .Store = std::string(StoreId),
                                  .Receipt = answered.TransactionId,
                                  .CurrencyType = CurrencyType::USD,
                                  .Price = GetReferencePrice(name),
                                  .FullReceipt = answered.TransactionId,
                                  .TransactionId = answered.TransactionId});
    }
}

void SteamPurchaseManager::OnFinalizePurchaseFailed(const std::string& productName, int status, int code,
                                                    const std::string& error) {
    Log::TraceFormat(GameLogTag::IAP, LogType::Error, "Steam: OnError: {0} {1} {2}", status, code, error);
    // Left in flight, the product could not be bought again in this run, and the buyer would wait for ever.
    FailRequest(productName, BuyRequestFailureReason::FailedToPurchase);
}

// Closes a request as failed. A name with no open request does nothing, so a late failure cannot
// call a buyer whose purchase is already settled.
void SteamPurchaseManager::FailRequest(const std::string& productName, BuyRequestFailureReason reason) {
    const auto request = _currentRequests.find(productName);
    if (request == _currentRequests.end()) {
        return;
    }
    // Copied first, because erasing the entry destroys the stored callback. The erasure comes
    // before the call, so a buyer who retries from within the callback is not taken for a purchase
    // still in flight.
    const Failure failure = request->second.FailureCallback;
    _currentRequests.erase(request);
    BuyRequestFailure(productName, reason, failure);
}

// The common end of every failed purchase: it picks the reason to report, tells the buyer and then
// logs the matching exception. It does not touch _currentRequests, so a caller with a recorded
// request must erase it first.
void SteamPurchaseManager::BuyRequestFailure(const std::string& productName, BuyRequestFailureReason reason,
                                             const Failure& failure) {
    switch (reason) {
        case BuyRequestFailureReason::ProductNotAvailable:
            TraceSteamError(
                "[InAppManager] BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
                "for purchase");
            break;
        case BuyRequestFailureReason::Steam_TransactionDeniedUser:
            TraceSteamError("[InAppManager] BuyProductID FAIL. User declined transaction.");
            break;
        case BuyRequestFailureReason::NotInitialized:
            TraceSteamError("[InAppManager] BuyProductID FAIL. Not initialized.");
            break;
        // Only the three reasons named above are passed on unchanged. The others, such as
        // FailedToPurchase and Steam_UserHasPendingTransaction, reach both the buyer and the log
        // as Exception.
        default:
            reason = BuyRequestFailureReason::Exception;
    }
    // The callback may be empty, in which case the failure is only logged.
    if (failure) {
        failure(reason);
    }
    try {
        // Thrown only to be caught right below: an exception_ptr gives no access to its exception
        // otherwise, and OnException needs a reference to log the text.
        std::rethrow_exception(InAppExceptions::GetBuyRequestFailureException(reason, productName));
    } catch (const std::exception& exception) {
        OnException(exception);
    }
}

}  // namespace Game
