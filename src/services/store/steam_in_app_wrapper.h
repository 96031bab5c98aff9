#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/data/culture.h"

namespace Services {

class SteamManager;

/// What the desktop store front hears of the desktop store's client: the player's store currency, and the client's
/// two events.
class SteamInAppWrapper final : public Engine::Owner {
public:
    static constexpr std::string_view DefaultCurrency = "USD";
    static constexpr std::string_view DefaultCulture = "en-US";

    /// `PurchasesInitialized` comes once the client runs, on a later frame, or at once when it already does.
    explicit SteamInAppWrapper(SteamManager& client);

    /// The client's answer to a micro-transaction: the application, the order, and 1 when it was authorised.
    Engine::Event<std::uint32_t, std::uint64_t, std::uint8_t> TransactionResponse;
    /// The client is ready and `Currency` is set.
    Engine::Event<> PurchasesInitialized;

    bool InitializedAndOverlayEnabled() const;
    /// The prices come already written in the store's currency, so there is nothing to write here.
    std::string LocalizePrice(double) const { return ""; }
    void UpdateCurrency(const std::map<std::string, double>&) {}

    /// The player's store currency.
    std::string Currency{DefaultCurrency};
    Engine::Culture CurrencyCulture{DefaultCulture};

private:
    Engine::Routine AnnounceRunningClient();
    void OnClientInitialized();

    SteamManager& _client;
};

}  // namespace Services
