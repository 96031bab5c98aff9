/*
 * Plays a desktop store's client on top of the backend: it loads a catalogue, shows a payment
 * sheet for a started transaction, sends the player's choice and reports the result as an event.
 * Transactions are turned down until a catalogue with at least one product has arrived. Every path
 * through Respond carries the numeric order, by which listeners match the answer to their
 * purchase.
 */
#include "services/store/steam_manager.h"

#include <charconv>

#include "engine/async/routine.h"

namespace Services {

namespace {

using Engine::Json;

std::uint64_t OrderNumber(const std::string& order) {
    std::uint64_t number = 0;
    // Only leading digits count: "12ab" gives 12. Text without them, or a number too large for 64
    // bits, gives 0.
    std::from_chars(order.data(), order.data() + order.size(), number);
    return number;
}

}  // namespace

SteamManager::SteamManager(IBackendClient& backend, IStoreSheet& sheet, ServerStoreService::LocaleSource locale,
                           std::uint32_t appId)
    : _backend(backend), _sheet(sheet), _locale(std::move(locale)), _appId(appId) {}

void SteamManager::Initialize() {
    const StoreLocale locale = _locale();
    _backend.Call("store/catalogue", Json::Object({{"currency", locale.Currency}, {"language", locale.Language}}),
                  {this, [this](const std::string& reply) { OnCatalogue(Json::Parse(reply)["data"]); },
                   [this](const BackendFailure&) { _isInitialized = false; }});
}

void SteamManager::OnCatalogue(const Json& data) {
    _items.clear();
    for (const Json& product : data["products"].Items()) {
        _items[product["id"].AsString()] = {.Title = product["title"].AsString(),
                                            .PriceText = product["priceText"].AsString()};
        _currency = product["currency"].AsString();
    }
    // An empty catalogue leaves the client not initialised and raises no event. The items and
    // currency are stored first, since SteamInAppWrapper asks for the currency while handling the
    // event.
    _isInitialized = !_items.empty();
    if (_isInitialized) {
        InitializeCompleted.Invoke();
    }
}

void SteamManager::ShowTransaction(const std::string& itemId, const std::string& transactionId,
                                   const std::string& orderId) {
    const std::uint64_t order = OrderNumber(orderId);
    const auto item = _items.find(itemId);
    // Only one sheet is open at a time. A refused transaction is still answered, with 0, so the
    // purchase does not wait for a sheet that never opens.
    if (!_isInitialized || _isShowing || item == _items.end()) {
        StartRoutine(TurnDown(order));
        return;
    }
    _isShowing = true;
    const Engine::Lifetime alive = GetLifetime();
    _sheet.Show({.ProductId = itemId,
                 .Title = item->second.Title,
                 .PriceString = item->second.PriceText,
                 .OrderId = transactionId},
                [this, alive, order, transactionId](StoreSheetChoice choice) {
                    if (!alive.IsAlive()) {
                        return;
                    }
                    // Cleared once the player has chosen, so the next transaction can be shown
                    // while this payment is still being sent.
                    _isShowing = false;
                    _backend.Call("store/pay",
                                  Json::Object({{"orderId", transactionId}, {"choice", PayChoiceName(choice)}}),
                                  {this,
                                   [this, order](const std::string& reply) {
                                       // Only "paid" authorises the order. For order 1001, a state
                                       // of "pending" is reported as 1001 with 0, just as a failed
                                       // call is.
                                       Respond(order, Json::Parse(reply)["data"]["state"].AsString() == "paid");
                                   },
                                   [this, order](const BackendFailure&) { Respond(order, false); }});
                });
}

Engine::Routine SteamManager::TurnDown(std::uint64_t order) {
    // Waiting a frame keeps the refusal from reaching listeners while ShowTransaction is still
    // running.
    co_await Engine::Seconds(0);
    Respond(order, false);
}

void SteamManager::Respond(std::uint64_t order, bool isAuthorized) {
    TransactionResponse.Invoke(_appId, order, isAuthorized ? 1 : 0);
}

bool SteamManager::IsDlcInstalled(std::uint32_t dlcId) const {
    // Ids set before the catalogue arrives are kept, but count as not installed until then.
    return _isInitialized && _ownedDlc.contains(dlcId);
}

void SteamManager::SetOwnedDlc(std::vector<std::uint32_t> dlcIds) {
    // The new list replaces the old one, so an id left out is no longer owned.
    _ownedDlc = {dlcIds.begin(), dlcIds.end()};
}

}  // namespace Services
