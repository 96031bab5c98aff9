/*
 * Wraps three backend operations of an application store, each sent through one private helper
 * that adapts the failure callback. Starting a purchase does one thing more: after the caller has
 * had the reply, the transaction in it is passed to the store client to be shown. The service
 * keeps no record of purchases, so the caller carries the transaction id from the start to the
 * finalisation.
 */
#include "services/store/app_store_service.h"

#include "services/store/steam_manager.h"

namespace Services {

using Engine::Json;

void AppStoreService::GetSalesInventory(const Engine::Owner* owner, std::string_view storeId,
                                        std::string_view userCurrency, Success success, Failure failure) {
    Call(owner, "appStore/getSalesInventory",
         Json::Object({{"storeId", std::string(storeId)}, {"userCurrency", std::string(userCurrency)}}),
         std::move(success), std::move(failure));
}

void AppStoreService::StartPurchase(const Engine::Owner* owner, std::string_view storeId, Json purchaseData,
                                    Success success, Failure failure) {
    // The item id is kept by value for the callback, since the reply is read only for the
    // transaction and order ids.
    const std::string itemId = purchaseData["itemId"].AsString();
    Call(
        owner, "appStore/startPurchase",
        Json::Object({{"storeId", std::string(storeId)}, {"purchaseData", purchaseData}}),
        [this, itemId, success = std::move(success)](const std::string& reply) {
            success(reply);
            ShowStarted(itemId, reply);
        },
        std::move(failure));
}

void AppStoreService::FinalizePurchase(const Engine::Owner* owner, std::string_view storeId,
                                       std::string_view transactionId, Json transactionData, Success success,
                                       Failure failure) {
    Call(owner, "appStore/finalizePurchase",
         Json::Object({{"storeId", std::string(storeId)},
                       {"transactionId", std::string(transactionId)},
                       {"transactionData", transactionData}}),
         std::move(success), std::move(failure));
}

void AppStoreService::Call(const Engine::Owner* owner, std::string_view operation, Json arguments, Success success,
                           Failure failure) {
    // The backend reports one failure object, while callers of this service take the status, the
    // reason code and the text separately.
    _backend.Call(operation, std::move(arguments),
                  {owner, std::move(success), [failure = std::move(failure)](const BackendFailure& error) {
                       failure(error.Status, error.ReasonCode, error.Error);
                   }});
}

/// The store hands a started purchase to the player's client, which shows it.
void AppStoreService::ShowStarted(const std::string& itemId, const std::string& reply) {
    const std::optional<Json> answer = Json::TryParse(reply);
    if (!answer) {
        return;
    }
    const Json& data = (*answer)["data"];
    const Json& params = data["transactionSummary"]["params"];
    // Both ids must be strings. An order id sent as a number, for example, shows nothing, and the
    // caller is not told, as its success callback has already run.
    if (data["transactionId"].IsString() && params["orderid"].IsString()) {
        _client.ShowTransaction(itemId, data["transactionId"].AsString(), params["orderid"].AsString());
    }
}

}  // namespace Services
