#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace Server {

/// A product that the test store sells, with what it costs in the currency asked for.
struct StoreOffer {
    std::string ProductId;
    std::string Kind;
    std::string Title;
    /// ISO 4217.
    std::string Currency;
    /// A decimal text in the invariant culture, such as "4.99".
    std::string Price;
    /// The same price as the player's language writes it in that currency.
    std::string PriceText;
    std::string PriceUsd;
};

/// The store's products and their prices, from the content folder's "store/catalogue.json". A store sets a price in
/// each currency of its own, by tiers, so the file lists them all rather than converting:
///
///     {"currencies": ["USD", "EUR"], "products": [{"id": "bv_coins_1", "kind": "coins",
///      "title": {"en": "Pouch of coins"}, "prices": {"USD": "1.99", "EUR": "1.99"}}]}
class StoreCatalogue {
public:
    /// Refuses a file that cannot be read as a catalogue.
    explicit StoreCatalogue(const Engine::Json& catalogue);

    /// A currency that the store does not sell in gives US dollars; a language that a title lacks gives English.
    std::vector<StoreOffer> ListOffers(std::string_view currency, std::string_view language) const;
    /// None for a product that the store does not sell.
    std::optional<StoreOffer> FindOffer(std::string_view productId, std::string_view currency,
                                        std::string_view language) const;

private:
    std::string ChooseCurrency(std::string_view currency) const;
    StoreOffer MakeOffer(const Engine::Json& product, const std::string& currency, std::string_view language) const;

    Engine::Json _products;
    std::vector<std::string> _currencies;
};

}  // namespace Server
