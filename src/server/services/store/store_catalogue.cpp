/*
 * Turns the JSON catalogue into offers priced in one currency and titled in one language. The
 * constructor checks that each product has a readable price in each listed currency, so the
 * queries need no price checks of their own. A request goes through ChooseCurrency, which settles
 * on a listed code, and then MakeOffer, which fills in the offer. Both public queries are const
 * and read only what the constructor stored.
 */
#include "server/services/store/store_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/culture.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Server {

namespace {

constexpr std::string_view Dollars = "USD";
constexpr std::string_view English = "en";

/// The player's language decides how a price is written, whatever its currency: "4,99 $" for a Russian reader.
Engine::Culture CultureOf(std::string_view language) {
    // Only an empty language is replaced here; any other goes to Culture as it is, even when no
    // title is written in it.
    return Engine::Culture(language.empty() ? English : language);
}

}  // namespace

StoreCatalogue::StoreCatalogue(const Engine::Json& catalogue) : _products(catalogue["products"]) {
    for (const Engine::Json& currency : catalogue["currencies"].Items()) {
        // Codes are kept in upper case, so the keys under "prices" have to be in upper case too.
        _currencies.push_back(Engine::ToUpper(currency.AsString()));
    }
    // ChooseCurrency falls back to US dollars and PriceUsd reads them, so they must be listed. An
    // empty array of products passes.
    if (!_products.IsArray() || std::ranges::find(_currencies, Dollars) == _currencies.end()) {
        throw std::runtime_error("The store's catalogue lists no products or no prices in US dollars");
    }
    for (const Engine::Json& product : _products.Items()) {
        for (const std::string& code : _currencies) {
            if (!Engine::ParseDouble(product["prices"][code].AsString())) {
                throw std::runtime_error("The store's catalogue gives " + product["id"].AsString() + " no price in " +
                                         code);
            }
        }
    }
}

std::vector<StoreOffer> StoreCatalogue::ListOffers(std::string_view currency, std::string_view language) const {
    const std::string chosen = ChooseCurrency(currency);
    std::vector<StoreOffer> offers;
    for (const Engine::Json& product : _products.Items()) {
        offers.push_back(MakeOffer(product, chosen, language));
    }
    return offers;
}

std::optional<StoreOffer> StoreCatalogue::FindOffer(std::string_view productId, std::string_view currency,
                                                    std::string_view language) const {
    for (const Engine::Json& product : _products.Items()) {
        if (product["id"].AsString() == productId) {
            return MakeOffer(product, ChooseCurrency(currency), language);
        }
    }
    return std::nullopt;
}

std::string StoreCatalogue::ChooseCurrency(std::string_view currency) const {
    // With USD and EUR listed, "eur" gives "EUR", while "gbp" and an empty text give "USD".
    const std::string code = Engine::ToUpper(currency);
    return std::ranges::find(_currencies, code) != _currencies.end() ? code : std::string(Dollars);
}

StoreOffer StoreCatalogue::MakeOffer(const Engine::Json& product, const std::string& currency,
                                     std::string_view language) const {
    const Engine::Json& titles = product["title"];
    // Kept as the catalogue's own text and parsed only for PriceText, so "4.99" is passed on
    // without rounding. The constructor has already parsed this price, so the fallback to zero
    // below is not reached.
    const std::string price = product["prices"][currency].AsString();
    return {.ProductId = product["id"].AsString(),
            .Kind = product["kind"].AsString(),
            .Title = titles.Contains(language) ? titles[language].AsString() : titles[English].AsString(),
            .Currency = currency,
            .Price = price,
            .PriceText = CultureOf(language).FormatCurrency(Engine::ParseDouble(price).value_or(0), currency),
            .PriceUsd = product["prices"][Dollars].AsString()};
}

}  // namespace Server
