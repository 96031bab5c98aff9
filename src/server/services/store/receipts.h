#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace Server {

/// The record that a receipt proves, as the store wrote it when it took the payment.
struct Purchase {
    std::string OrderId;
    std::string ProductId;
    std::string ProfileId;
    /// Milliseconds since 1970.
    std::int64_t PurchaseTime = 0;
    std::string Currency;
    std::string Price;
    std::string PriceUsd;
};

/// A purchase as its receipt carries it: the record's text, and the signature that only the store can make of it.
struct Receipt {
    std::string Json;
    std::string Signature;
};

/// Signs and checks receipts with the store's key, which never leaves the server.
class ReceiptSigner {
public:
    explicit ReceiptSigner(std::string key) : _key(std::move(key)) {}

    Receipt Sign(const Purchase& purchase) const;
    /// None for a receipt whose signature is not the store's, or whose text is no purchase record.
    std::optional<Purchase> Check(const Receipt& receipt) const;

private:
    std::string _key;
};

}  // namespace Server
