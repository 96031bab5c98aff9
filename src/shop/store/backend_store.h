#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "services/store/server_store_service.h"

namespace Services {
class IStoreSheet;
}

namespace Game {

class AsyncManager;
class BackendManager;
class CurrencyManager;
class LocalizationSystem;

/// The store and the receipt checks of the game's own server, which the phone stores' front buys through. The
/// backend client that both talk through exists only once the backend has started, so the store is made when the
/// front first starts it, and a check asks the client of that moment.
///
/// The store starts once the backend has logged in; without a payment sheet to show it fails to start. A check
/// without a backend client answers `Unreachable`, so that nothing is granted unchecked.
class BackendStore final : public Service, public Services::IStoreService, public Services::IReceiptVerifier {
public:
    void Initialize(Services::IStoreListener& listener, std::vector<std::string> productIds) override;
    std::span<const Services::StoreProduct> GetProducts() const override;
    const Services::StoreProduct* FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const Services::StoreProduct& product) override;
    void RestoreTransactions(const Engine::Owner* owner, std::function<void(bool success)> done) override;
    std::string GetLastStoreSpecificErrorCode() const override;
    std::string GetLastPurchaseFailureDescription() const override;

    void Verify(const Engine::Owner* owner, std::string_view receipt, std::string_view signature,
                Answer answer) override;

private:
    Services::StoreLocale Locale() const;
    Routine Start(Services::IStoreListener& listener, std::vector<std::string> productIds);
    Routine AnswerUnreachable(Answer answer);

    std::optional<Services::ServerStoreService> _store;
    RoutineHandle _start;

    InjectOptional<Services::IStoreSheet> _sheet;
    Inject<CurrencyManager> _currencyManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<AsyncManager> _asyncManager;
    Inject<BackendManager> _backendManager;
};

}  // namespace Game
