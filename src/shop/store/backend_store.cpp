/*
 * Passes store calls on to an inner store that exists only after the start routine has got through
 * its waits. Until then lookups come back empty, purchases and confirmations are dropped without a
 * report, and a restore reports failure. Receipt checks bypass that inner store, so they don't
 * depend on the start having finished.
 */
#include "shop/store/backend_store.h"

#include "backend/backend_manager.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "core/localization/localization_system.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "meta/currency/currency_manager.h"
#include "shop/store/store_locale.h"

namespace Game {

void BackendStore::Initialize(Services::IStoreListener& listener, std::vector<std::string> productIds) {
    // A repeated call drops a start that is still waiting, so two routines never race to create
    // the store and the latest listener and ids win.
    _start.Stop();
    _start = _asyncManager->StartRoutine(Start(listener, std::move(productIds)).EndsWith(this));
}

Routine BackendStore::Start(Services::IStoreListener& listener, std::vector<std::string> productIds) {
    if (!_sheet) {
        // The wait makes the failure reach the listener after Initialize has returned, not from
        // inside it.
        co_await NextFrame{};
        Log::TraceWarning(GameLogTag::IAP, "BackendStore: there is no payment sheet, the store cannot start");
        listener.OnInitializeFailed(Services::StoreStartFailure::PurchasingUnavailable, "No payment sheet");
        co_return;
    }
    // The store's calls are the player's own, in the session of the backend's log-in.
    co_await Until{[this] { return BrainCloudInitializer::Wrapper && _backendManager->IsAuthenticated(); }};
    // Emplacing destroys the store of an earlier start, along with what it owned. The locale goes
    // in as a function, so it is worked out at the time of asking, not fixed here.
    _store.emplace(*BrainCloudInitializer::Wrapper, *_sheet, [this] { return Locale(); });
    _store->Initialize(listener, std::move(productIds));
}

Services::StoreLocale BackendStore::Locale() const {
    return CurrentStoreLocale(*_currencyManager, *_localizationSystem);
}

std::span<const Services::StoreProduct> BackendStore::GetProducts() const {
    return _store ? _store->GetProducts() : std::span<const Services::StoreProduct>{};
}

const Services::StoreProduct* BackendStore::FindProduct(std::string_view productId) const {
    return _store ? _store->FindProduct(productId) : nullptr;
}

void BackendStore::InitiatePurchase(std::string_view productId) {
    if (_store) {
        _store->InitiatePurchase(productId);
    }
}

void BackendStore::ConfirmPendingPurchase(const Services::StoreProduct& product) {
    if (_store) {
        _store->ConfirmPendingPurchase(product);
    }
}

// Without a store, `done` runs before this call returns; it may be empty.
void BackendStore::RestoreTransactions(const Engine::Owner* owner, std::function<void(bool success)> done) {
    if (_store) {
        _store->RestoreTransactions(owner, std::move(done));
    } else if (done) {
        done(false);
    }
}

std::string BackendStore::GetLastStoreSpecificErrorCode() const {
    return _store ? _store->GetLastStoreSpecificErrorCode() : "";
}

std::string BackendStore::GetLastPurchaseFailureDescription() const {
    return _store ? _store->GetLastPurchaseFailureDescription() : "";
}

void BackendStore::Verify(const Engine::Owner* owner, std::string_view receipt, std::string_view signature,
                          Answer answer) {
    if (Services::IBackendClient* client = BrainCloudInitializer::Wrapper) {
        Services::ServerReceiptVerifier(*client).Verify(owner, receipt, signature, std::move(answer));
        return;
    }
    // Tied to the caller's owner, not to this store, since the answer belongs to that owner.
    _asyncManager->StartRoutine(AnswerUnreachable(std::move(answer)).EndsWith(owner));
}

Routine BackendStore::AnswerUnreachable(Answer answer) {
    // Keeps the answer from arriving while the caller is still inside Verify.
    co_await NextFrame{};
    answer({.Verdict = Services::ReceiptVerdict::Unreachable});
}

}  // namespace Game
