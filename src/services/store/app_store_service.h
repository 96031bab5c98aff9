#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/owner.h"
#include "engine/data/json.h"
#include "services/backend/backend_client.h"

namespace Services {

class SteamManager;

/// The backend's calls for the purchases of an application store: its products with the player's prices, and
/// micro-transactions that the store's client shows to the player between their start and their finalisation.
///
///     appStore.StartPurchase(this, "steam", Json::Object({{"language", "en-US"}, {"itemId", "bv_coins_1"}}), ...);
class AppStoreService {
public:
    /// The whole reply, {"data": ..., "status": 200}, as JSON text.
    using Success = std::function<void(const std::string& json)>;
    using Failure = std::function<void(int status, int reasonCode, const std::string& error)>;

    /// A started purchase is shown by the client.
    AppStoreService(IBackendClient& backend, SteamManager& client) : _backend(backend), _client(client) {}

    void GetSalesInventory(const Engine::Owner* owner, std::string_view storeId, std::string_view userCurrency,
                           Success success, Failure failure);
    /// `purchaseData` is {"language", "itemId"}.
    void StartPurchase(const Engine::Owner* owner, std::string_view storeId, Engine::Json purchaseData, Success success,
                       Failure failure);
    /// `transactionData` is {"transId"}.
    void FinalizePurchase(const Engine::Owner* owner, std::string_view storeId, std::string_view transactionId,
                          Engine::Json transactionData, Success success, Failure failure);

private:
    void Call(const Engine::Owner* owner, std::string_view operation, Engine::Json arguments, Success success,
              Failure failure);
    void ShowStarted(const std::string& itemId, const std::string& reply);

    IBackendClient& _backend;
    SteamManager& _client;
};

}  // namespace Services
