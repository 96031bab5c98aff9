/*
 * Runs a store's whole purchase cycle against the backend: catalogue, order, payment sheet,
 * payment, delivery to the listener and consumption. Initialize must come first, because it sets
 * the listener that later outcomes are reported to. A product id sits in `_buying` from its order
 * until an outcome, and moves to `_deferred` if the payment is left for later. Paid purchases
 * arrive either straight from the payment or from the purchase list, and `_delivered` keeps the
 * two routes from handing over the same transaction twice. A separate class here turns the
 * server's answer about a receipt into a verdict.
 */
#include "services/store/server_store_service.h"

#include <algorithm>

namespace Services {

namespace {

using Engine::Json;

constexpr std::string_view StoreName = "BrassvaleTestStore";

/// The receipt as a platform's store writes it, around the server's signed record.
std::string MakeReceipt(const Json& purchase) {
    // The payload is itself turned into text before it goes into the receipt, so a reader has to
    // parse the receipt, then its "Payload", and then the "json" inside that.
    const Json payload =
        Json::Object({{"json", purchase["receipt"].AsString()}, {"signature", purchase["signature"].AsString()}});
    return Json::Object({{"Store", StoreName},
                         {"TransactionID", purchase["orderId"].AsString()},
                         {"Payload", payload.ToString()}})
        .ToString();
}

Json DataOf(const std::string& reply) {
    return Json::Parse(reply)["data"];
}

}  // namespace

ServerStoreService::ServerStoreService(IBackendClient& backend, IStoreSheet& sheet, LocaleSource locale)
    : _backend(backend), _sheet(sheet), _locale(std::move(locale)) {}

void ServerStoreService::Initialize(IStoreListener& listener, std::vector<std::string> productIds) {
    _listener = &listener;
    // GetProducts and FindProduct give views into this vector, so their results must not be kept
    // across another Initialize.
    _products.clear();
    const StoreLocale locale = _locale();
    _backend.Call("store/catalogue", Json::Object({{"currency", locale.Currency}, {"language", locale.Language}}),
                  {this,
                   [this, productIds = std::move(productIds)](const std::string& reply) {
                       OnCatalogue(DataOf(reply)["products"], productIds);
                   },
                   [this](const BackendFailure& failure) {
                       _listener->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable, failure.Error);
                   }});
}

void ServerStoreService::OnCatalogue(const Json& products, const std::vector<std::string>& productIds) {
    // The products follow the order of the requested ids, not that of the catalogue. Ids that the
    // server does not list are left out: asking for a, b and c when the server lists c and a gives
    // a, c.
    for (const std::string& id : productIds) {
        const auto listed =
            std::ranges::find_if(products.Items(), [&](const Json& p) { return p["id"].AsString() == id; });
        if (listed == products.Items().end()) {
            continue;
        }
        _products.push_back({.Id = id,
                             .StoreSpecificId = id,
                             .IsAvailableToPurchase = true,
                             .LocalizedTitle = (*listed)["title"].AsString(),
                             .LocalizedPriceString = (*listed)["priceText"].AsString(),
                             .LocalizedPrice = (*listed)["price"].AsString(),
                             .IsoCurrencyCode = (*listed)["currency"].AsString()});
    }
    if (_products.empty()) {
        _listener->OnInitializeFailed(StoreStartFailure::NoProductsAvailable, "The store sells none of the products");
        return;
    }
    // The listener hears that the store is ready before the purchases are asked for, so purchases
    // left paid by an earlier run do not reach it ahead of its own start.
    _listener->OnInitialized();
    AskPurchases({});
}

const StoreProduct* ServerStoreService::FindProduct(std::string_view productId) const {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::Id);
    return found == _products.end() ? nullptr : &*found;
}

void ServerStoreService::InitiatePurchase(std::string_view productId) {
    const std::string id(productId);
    const StoreProduct* product = FindProduct(id);
    if (!product || !product->IsAvailableToPurchase) {
        FailLater(id, StorePurchaseFailure::ProductUnavailable);
        return;
    }
    // The insertion is both the test and the reservation. Of two quick calls for one id, the first
    // inserts it and goes on; the second finds it there and is refused. That refusal goes through
    // FailLater, which leaves `_buying` alone, so the first purchase keeps its place.
    if (_deferred.contains(id) || !_buying.insert(id).second) {
        FailLater(id, StorePurchaseFailure::ExistingPurchasePending);
        return;
    }
    _backend.Call("store/order", Json::Object({{"productId", id}, {"currency", product->IsoCurrencyCode}}),
                  {this, [this, id](const std::string& reply) { ShowSheet(id, DataOf(reply)["orderId"].AsString()); },
                   [this, id](const BackendFailure& failure) {
                       Fail(id,
                            failure.ReasonCode == BackendReason::PurchasePending
                                ? StorePurchaseFailure::ExistingPurchasePending
                                : StorePurchaseFailure::PurchasingUnavailable,
                            failure);
                   }});
}

// The product id stays in `_buying` while the sheet is open and while the payment is sent; OnPaid
// or Fail releases it.
void ServerStoreService::ShowSheet(const std::string& productId, const std::string& orderId) {
    const StoreProduct& product = *FindProduct(productId);
    const Engine::Lifetime alive = GetLifetime();
    _sheet.Show({.ProductId = productId,
                 .Title = product.LocalizedTitle,
                 .PriceString = product.LocalizedPriceString,
                 .OrderId = orderId},
                [this, alive, productId, orderId](StoreSheetChoice choice) {
                    // The sheet may answer after this store is destroyed, and `this` must not be
                    // touched then.
                    if (!alive.IsAlive()) {
                        return;
                    }
                    _backend.Call(
                        "store/pay", Json::Object({{"orderId", orderId}, {"choice", PayChoiceName(choice)}}),
                        {this, [this, productId](const std::string& reply) { OnPaid(productId, DataOf(reply)); },
                         [this, productId](const BackendFailure& failure) {
                             Fail(productId, StorePurchaseFailure::Unknown, failure);
                         }});
                });
}

void ServerStoreService::OnPaid(const std::string& productId, const Json& answer) {
    // Released before the listener is called, so that it can start the same purchase again from
    // inside its callback.
    _buying.erase(productId);
    const std::string& state = answer["state"].AsString();
    if (state == "paid") {
        Deliver(answer["purchase"], productId);
        return;
    }
    StoreProduct product = *FindProduct(productId);
    if (state == "pending") {
        // The id goes in before the routine starts, since CheckDeferred ends as soon as it finds
        // the set empty. One routine serves all deferred products, hence the IsDone test.
        _deferred.insert(productId);
        if (_deferredCheck.IsDone()) {
            _deferredCheck = StartRoutine(CheckDeferred());
        }
        _listener->OnPurchaseDeferred(product);
        return;
    }
    // The error texts are set before the listener is called so that it can read them there. A
    // state of "declined" gives "The payment was declined" and PaymentDeclined; any other state
    // that gets this far is reported as UserCancelled.
    _lastErrorCode = state;
    _lastFailureDescription = "The payment was " + state;
    _listener->OnPurchaseFailed(
        product, state == "declined" ? StorePurchaseFailure::PaymentDeclined : StorePurchaseFailure::UserCancelled);
}

void ServerStoreService::Fail(const std::string& productId, StorePurchaseFailure reason,
                              const BackendFailure& failure) {
    _buying.erase(productId);
    _lastErrorCode = std::to_string(failure.ReasonCode);
    _lastFailureDescription = failure.Error;
    // A product missing from the catalogue is still reported, with nothing but its id filled in.
    StoreProduct product = FindProduct(productId) ? *FindProduct(productId) : StoreProduct{.Id = productId};
    _listener->OnPurchaseFailed(product, reason);
}

void ServerStoreService::FailLater(std::string productId, StorePurchaseFailure reason) {
    StartRoutine(FailAfterAFrame(std::move(productId), reason));
}

Engine::Routine ServerStoreService::FailAfterAFrame(std::string productId, StorePurchaseFailure reason) {
    co_await Engine::Seconds(0);
    // The product is looked up after the wait because an Initialize in between may have refilled
    // the list. The id is a by-value parameter, so it lives in the coroutine for as long as the
    // wait lasts.
    const StoreProduct* known = FindProduct(productId);
    _listener->OnPurchaseFailed(known ? *known : StoreProduct{.Id = productId}, reason);
}

void ServerStoreService::AskPurchases(std::function<void(bool success)> done) {
    _backend.Call("store/purchases", Json::Object(),
                  {this,
                   [this, done](const std::string& reply) {
                       Deliver(DataOf(reply)["purchases"]);
                       if (done) {
                           done(true);
                       }
                   },
                   [done](const BackendFailure&) {
                       if (done) {
                           done(false);
                       }
                   }});
}

void ServerStoreService::Deliver(const Json& purchases) {
    for (const Json& purchase : purchases.Items()) {
        const std::string& productId = purchase["productId"].AsString();
        // A listed purchase ends its deferral even when the transaction was handed over before,
        // which lets CheckDeferred stop.
        _deferred.erase(productId);
        Deliver(purchase, productId);
    }
}

void ServerStoreService::Deliver(const Json& purchase, const std::string& productId) {
    const std::string& transactionId = purchase["orderId"].AsString();
    // The server may list a purchase again on each check until it is consumed. The first insertion
    // of its id lets it through, and repeats stop here.
    if (!_listener || !_delivered.insert(transactionId).second) {
        return;
    }
    const StoreProduct* known = FindProduct(productId);
    StoreProduct product = known ? *known : StoreProduct{.Id = productId, .StoreSpecificId = productId};
    // The transaction and receipt go on a copy, so the catalogue entry stays free of any one
    // purchase.
    product.TransactionId = transactionId;
    product.Receipt = MakeReceipt(purchase);
    // Any result other than Complete leaves the purchase open until the listener calls
    // ConfirmPendingPurchase.
    if (_listener->ProcessPurchase(product) == PurchaseProcessing::Complete) {
        Consume(transactionId);
    }
}

void ServerStoreService::ConfirmPendingPurchase(const StoreProduct& product) {
    if (_delivered.contains(product.TransactionId)) {
        Consume(product.TransactionId);
    }
}

void ServerStoreService::Consume(const std::string& transactionId) {
    // A consumption that does not reach the server leaves the purchase paid, and it comes again at the next start,
    // where the game knows it has granted it.
    _backend.Call("store/consume", Json::Object({{"transactionId", transactionId}}),
                  {this, [this, transactionId](const std::string&) { _delivered.erase(transactionId); },
                   [](const BackendFailure&) {}});
}

void ServerStoreService::RestoreTransactions(const Engine::Owner* owner, std::function<void(bool success)> done) {
    // AskPurchases makes the request in the name of the store, so the life of the caller's owner
    // has to be checked separately.
    const Engine::Lifetime alive = owner->GetLifetime();
    AskPurchases([alive, done = std::move(done)](bool success) {
        if (alive.IsAlive()) {
            done(success);
        }
    });
}

Engine::Routine ServerStoreService::CheckDeferred() {
    // With the interval at 10 seconds, the requests go out at 10, 20 and so on. If the answer to
    // the first clears the set at 11, the routine still wakes at 20, asks once more and then ends.
    while (!_deferred.empty()) {
        co_await Engine::RealSeconds(DeferredCheckSeconds);
        AskPurchases({});
    }
}

void ServerReceiptVerifier::Verify(const Engine::Owner* owner, std::string_view receipt, std::string_view signature,
                                   Answer answer) {
    _backend.Call(
        "store/verify", Json::Object({{"receipt", std::string(receipt)}, {"signature", std::string(signature)}}),
        {owner,
         [answer](const std::string& reply) {
             const Json data = DataOf(reply);
             answer({.Verdict = ReceiptVerdict::Valid,
                     .ProductId = data["productId"].AsString(),
                     .TransactionId = data["transactionId"].AsString(),
                     .PriceUsd = data["priceUsd"].AsString()});
         },
         [answer](const BackendFailure& failure) {
             // A 4xx status means that the server judged the receipt: 403 gives Refused, while 503
             // gives Unreachable. The reason code for a consumed receipt is tested first and wins
             // over the status.
             const bool isAnswered = failure.Status >= 400 && failure.Status < 500;
             answer({.Verdict = failure.ReasonCode == BackendReason::AlreadyConsumed ? ReceiptVerdict::AlreadyConsumed
                                : isAnswered                                         ? ReceiptVerdict::Refused
                                                                                     : ReceiptVerdict::Unreachable});
         }});
}

}  // namespace Services
