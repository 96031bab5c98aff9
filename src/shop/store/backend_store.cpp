#include "shop/store/backend_store.h"

#include "backend/startup/brain_cloud_initializer.h"
#include "core/localization/localization_system.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/data/enum.h"
#include "engine/data/strings.h"
#include "meta/currency/currency_manager.h"

namespace Game {

void BackendStore::Initialize(Services::IStoreListener& listener, std::vector<std::string> productIds) {
    Services::IBackendClient* client = BrainCloudInitializer::Wrapper;
    if (!client || !_sheet) {
        Log::TraceWarning(GameLogTag::IAP, "BackendStore: no backend or no payment sheet, the store cannot start");
        _asyncManager->StartRoutine(FailToStart(listener).EndsWith(this));
        return;
    }
    _store.emplace(*client, *_sheet, [this] { return Locale(); });
    _store->Initialize(listener, std::move(productIds));
}

Routine BackendStore::FailToStart(Services::IStoreListener& listener) {
    co_await NextFrame{};
    listener.OnInitializeFailed(Services::StoreStartFailure::PurchasingUnavailable, "The store cannot be reached");
}

Services::StoreLocale BackendStore::Locale() const {
    return {.Currency = _currencyManager->GetCurrentCurrency(),
            .Language = ToLower(EnumName(_localizationSystem->CurrentLocalization()))};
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
    _asyncManager->StartRoutine(AnswerUnreachable(std::move(answer)).EndsWith(owner));
}

Routine BackendStore::AnswerUnreachable(Answer answer) {
    co_await NextFrame{};
    answer({.Verdict = Services::ReceiptVerdict::Unreachable});
}

}  // namespace Game
