/*
 * Passes the store client's two events on to its own listeners, after settling the player's
 * currency and its culture. A client already running at construction is announced by a routine
 * instead.
 */
#include "services/store/steam_in_app_wrapper.h"

#include "engine/async/routine.h"
#include "services/store/steam_manager.h"

namespace Services {

SteamInAppWrapper::SteamInAppWrapper(SteamManager& client) : _client(client) {
    _client.TransactionResponse.Add(this, [this](std::uint32_t appId, std::uint64_t order, std::uint8_t authorized) {
        TransactionResponse.Invoke(appId, order, authorized);
    });
    _client.InitializeCompleted.Add(this, &SteamInAppWrapper::OnClientInitialized);
    if (_client.Initialized()) {
        // Nobody can have subscribed to PurchasesInitialized during construction, so the
        // announcement waits a frame.
        StartRoutine(AnnounceRunningClient());
    }
}

bool SteamInAppWrapper::InitializedAndOverlayEnabled() const {
    return _client.Initialized() && _client.IsOverlayEnabled();
}

Engine::Routine SteamInAppWrapper::AnnounceRunningClient() {
    co_await Engine::Seconds(0);
    OnClientInitialized();
}

void SteamInAppWrapper::OnClientInitialized() {
    // Both values are set before the event, because its listeners may read them. An unknown
    // currency keeps its code but takes the default culture.
    Currency = _client.GetCurrency().empty() ? std::string(DefaultCurrency) : _client.GetCurrency();
    CurrencyCulture = Engine::Culture::ForCurrency(Currency).value_or(Engine::Culture(DefaultCulture));
    PurchasesInitialized.Invoke();
}

}  // namespace Services
