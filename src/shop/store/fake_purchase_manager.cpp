/*
 * Simulates a store in memory: prices come from the product list that InitializeStore keeps, and
 * no real store is asked. BuyProductID refuses a request while _running holds a promise; otherwise
 * it fills _running and starts the Purchase routine. Purchase waits, builds the result, resolves
 * the promise, calls the success callback and then empties _running, which lets the next request
 * in.
 */
#include "shop/store/fake_purchase_manager.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/data/format.h"
#include "shop/store/purchase_wrapper_exceptions.h"

namespace Game {

void FakePurchaseManager::InitializeStore(const std::vector<PremiumProduct>& products, Success) {
    _activeProducts = products;
    _isInitialized = true;
}

void FakePurchaseManager::OnException(const std::exception& exception) {
    Log::TraceFormat(GameLogTag::IAP, LogType::Error, "FakePurchaseManager: Exception: {0}", exception.what());
}

// An id missing from the list costs 0 rather than failing, so every price is 0 until
// InitializeStore has run.
double FakePurchaseManager::GetPrice(const std::string& productId) const {
    const auto product = std::ranges::find(_activeProducts, productId, &PremiumProduct::Id);
    return product == _activeProducts.end() ? 0 : product->PriceUSD;
}

std::string FakePurchaseManager::GetPriceString(const std::string& productId) const {
    return Engine::Format("{0}", GetPrice(productId));
}

void FakePurchaseManager::BuyProductID(const PremiumProduct& product, Success success, Failure failure) {
    if (_running) {
        // The buyer hears that the store is busy, rather than nothing at all.
        OnException(Tvn::StorePurchaseWrapper::Exceptions::TransactionAlreadyPendingException(product.Id));
        failure(BuyRequestFailureReason::ExistingPurchasePending);
        return;
    }
    _currentProduct = product;
    // Set before the routine starts, because Purchase dereferences _running without a check.
    _running = Engine::Promise<BuyResultArgs>();
    StartRoutine(Purchase(product, std::move(success)));
}

Engine::Routine FakePurchaseManager::Purchase(PremiumProduct product, Success success) {
    co_await Engine::Seconds(PurchaseDelay);
    const BuyResultArgs result{
        .Id = product.Id, .Store = "FakeStore", .CurrencyType = CurrencyType::USD, .Price = GetPrice(product.Id)};
    const Engine::Promise<BuyResultArgs> running = *_running;
    running.Resolve(result);
    if (success) {
        success(result);
    }
    _running.reset();
}

}  // namespace Game
