#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/base/owner.h"
#include "engine/data/json.h"
#include "services/backend/backend_client.h"
#include "services/store/store_service.h"

namespace Services {

/// Who the prices are written for.
struct StoreLocale {
    /// ISO 4217; the store answers in US dollars for a currency that it does not sell in.
    std::string Currency;
    /// "en", "ru"
    std::string Language;
};

/// The store played by the game's own server, through the backend's "store/" calls, with the game's payment sheet
/// in place of a platform's. Every answer comes on a later frame.
class ServerStoreService final : public IStoreService, public Engine::Owner {
public:
    using LocaleSource = std::function<StoreLocale()>;

    ServerStoreService(IBackendClient& backend, IStoreSheet& sheet, LocaleSource locale);

    void Initialize(IStoreListener& listener, std::vector<std::string> productIds) override;
    std::span<const StoreProduct> GetProducts() const override { return _products; }
    const StoreProduct* FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    void RestoreTransactions(const Engine::Owner* owner, std::function<void(bool success)> done) override;
    std::string GetLastStoreSpecificErrorCode() const override { return _lastErrorCode; }
    std::string GetLastPurchaseFailureDescription() const override { return _lastFailureDescription; }

    /// How often the store asks whether a payment that the player chose to complete later is paid.
    static constexpr double DeferredCheckSeconds = 10;

private:
    void OnCatalogue(const Engine::Json& products, const std::vector<std::string>& productIds);
    void AskPurchases(std::function<void(bool success)> done);
    /// Hands each paid purchase to the listener once a run, until it is consumed.
    void Deliver(const Engine::Json& purchases);
    void Deliver(const Engine::Json& purchase, const std::string& productId);
    void ShowSheet(const std::string& productId, const std::string& orderId);
    void OnPaid(const std::string& productId, const Engine::Json& answer);
    void Fail(const std::string& productId, StorePurchaseFailure reason, const BackendFailure& failure);
    /// For a purchase refused before it reaches the server: the listener still hears of it on a later frame.
    void FailLater(std::string productId, StorePurchaseFailure reason);
    Engine::Routine FailAfterAFrame(std::string productId, StorePurchaseFailure reason);
    void Consume(const std::string& transactionId);
    Engine::Routine CheckDeferred();

    IBackendClient& _backend;
    IStoreSheet& _sheet;
    LocaleSource _locale;
    IStoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
    /// Products whose purchase is between its start and its outcome.
    std::set<std::string> _buying;
    /// Products whose payment the player chose to complete later.
    std::set<std::string> _deferred;
    /// Transactions handed to the listener in this run and not yet consumed.
    std::set<std::string> _delivered;
    Engine::RoutineHandle _deferredCheck;
    std::string _lastErrorCode;
    std::string _lastFailureDescription;
};

/// Asks the game's own server about a receipt, through the backend's "store/verify".
class ServerReceiptVerifier final : public IReceiptVerifier {
public:
    explicit ServerReceiptVerifier(IBackendClient& backend) : _backend(backend) {}

    void Verify(const Engine::Owner* owner, std::string_view receipt, std::string_view signature,
                Answer answer) override;

private:
    IBackendClient& _backend;
};

}  // namespace Services
