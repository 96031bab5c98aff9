/*
 * Turns a purchase into a signed JSON text and back again. The signature is a keyed hash over the
 * exact text, so checking needs only the key and the receipt itself, with no stored state.
 */
#include "server/services/store/receipts.h"

#include <openssl/crypto.h>

#include "engine/data/hash.h"

namespace Server {

namespace {

/// As long as the time that it takes tells nothing of where two signatures part.
bool AreSame(std::string_view left, std::string_view right) {
    // CRYPTO_memcmp reads the same length from both sides, so the sizes must be found equal first.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace

Receipt ReceiptSigner::Sign(const Purchase& purchase) const {
    // Check reads these same keys back, so a key renamed here must be renamed there too.
    const std::string json = Engine::Json::Object({{"orderId", purchase.OrderId},
                                                   {"productId", purchase.ProductId},
                                                   {"profileId", purchase.ProfileId},
                                                   {"purchaseTime", purchase.PurchaseTime},
                                                   {"currency", purchase.Currency},
                                                   {"price", purchase.Price},
                                                   {"priceUsd", purchase.PriceUsd}})
                                 .ToString();
    return {.Json = json, .Signature = Engine::HmacSha256(_key, json)};
}

std::optional<Purchase> ReceiptSigner::Check(const Receipt& receipt) const {
    // The text is hashed as it came and not written anew from parsed fields, since a change of
    // spacing or key order alone would give another signature. Parsing waits until the signature
    // matches.
    if (!AreSame(Engine::HmacSha256(_key, receipt.Json), receipt.Signature)) {
        return std::nullopt;
    }
    const std::optional<Engine::Json> record = Engine::Json::TryParse(receipt.Json);
    if (!record || !record->IsObject() || !(*record)["orderId"].IsString()) {
        return std::nullopt;
    }
    return Purchase{.OrderId = (*record)["orderId"].AsString(),
                    .ProductId = (*record)["productId"].AsString(),
                    .ProfileId = (*record)["profileId"].AsString(),
                    .PurchaseTime = (*record)["purchaseTime"].AsInt64(),
                    .Currency = (*record)["currency"].AsString(),
                    .Price = (*record)["price"].AsString(),
                    .PriceUsd = (*record)["priceUsd"].AsString()};
}

}  // namespace Server
