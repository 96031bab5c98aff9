#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/data/json.h"
#include "services/backend/backend_client.h"
#include "services/store/server_store_service.h"
#include "services/store/store_service.h"

namespace Services {

/// The desktop store's client, as this game has it. The game's own server sells through the desktop store's calls
/// ("appStore/"), and the game's payment sheet stands in for the client's overlay: it shows each purchase that the
/// server has started and sends the player's answer to the server, as the overlay would send it to the store.
///
///     steam.Initialize();
///     ...InitializeCompleted, then for each purchase that "appStore/startPurchase" opened:
///     steam.ShowTransaction(itemId, transactionId, orderId);
///     ...TransactionResponse(appId, orderId, authorised)
class SteamManager final : public Engine::Owner {
public:
    SteamManager(IBackendClient& backend, IStoreSheet& sheet, ServerStoreService::LocaleSource locale,
                 std::uint32_t appId);

    /// Asks the store which currency and language the player buys in; `InitializeCompleted` follows on a later
    /// frame, when the store has answered. A store that cannot be asked leaves the client not running.
    void Initialize();
    Engine::Event<> InitializeCompleted;

    /// The client runs: the store has told what it sells and at which prices.
    bool Initialized() const { return _isInitialized; }
    /// The overlay, here the payment sheet, can show a purchase.
    bool IsOverlayEnabled() const { return _isInitialized; }
    std::uint32_t GetAppId() const { return _appId; }
    /// The player's store currency, once initialised: that of the player's region where the store sells in it, US
    /// dollars otherwise.
    const std::string& GetCurrency() const { return _currency; }

    /// Shows the purchase that the server has started. The answer comes as `TransactionResponse` on a later frame;
    /// a second purchase while one is shown is turned down at once.
    void ShowTransaction(const std::string& itemId, const std::string& transactionId, const std::string& orderId);
    /// The application, the order by its desktop number, and 1 when the player authorised the payment.
    Engine::Event<std::uint32_t, std::uint64_t, std::uint8_t> TransactionResponse;

    /// Whether the player owns a downloadable content: false while the client does not run.
    bool IsDlcInstalled(std::uint32_t dlcId) const;
    /// The downloadable content that the player's account holds.
    void SetOwnedDlc(std::vector<std::uint32_t> dlcIds);

private:
    struct Item {
        std::string Title;
        std::string PriceText;
    };

    void OnCatalogue(const Engine::Json& data);
    /// A purchase that cannot be shown is answered on a later frame, as the client answers.
    Engine::Routine TurnDown(std::uint64_t order);
    void Respond(std::uint64_t order, bool isAuthorized);

    IBackendClient& _backend;
    IStoreSheet& _sheet;
    ServerStoreService::LocaleSource _locale;
    std::uint32_t _appId;
    bool _isInitialized = false;
    bool _isShowing = false;
    std::string _currency;
    std::map<std::string, Item> _items;
    std::set<std::uint32_t> _ownedDlc;
};

}  // namespace Services
