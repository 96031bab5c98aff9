#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/owner.h"

namespace Services {

/// Why the store could not start.
enum class StoreStartFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

/// Why a purchase did not complete.
enum class StorePurchaseFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// What the listener made of a delivered purchase: `Complete` lets the store consume it at once; `Pending` leaves it
/// with the store until `ConfirmPendingPurchase`, and a purchase still pending when the game stops is delivered again
/// at the next start. A purchase that must be verified and granted first is answered `Pending`.
enum class PurchaseProcessing { Complete, Pending };

/// A product of the store's catalogue, with the purchase that is being delivered for it, if any.
struct StoreProduct {
    /// The catalogue's id, as the game registered it.
    std::string Id;
    std::string StoreSpecificId;
    /// "Consumable": every product of the game is bought again and again.
    std::string Type = "Consumable";
    bool IsAvailableToPurchase = false;

    std::string LocalizedTitle;
    /// The price as the store writes it for the player's currency and language, such as "4,99 €".
    std::string LocalizedPriceString;
    /// The same price as a decimal text in the invariant culture, such as "4.99".
    std::string LocalizedPrice;
    /// ISO 4217, such as "EUR".
    std::string IsoCurrencyCode;

    /// Of the purchase being delivered; empty otherwise.
    std::string TransactionId;
    /// Of the purchase being delivered: {"Store": "BrassvaleTestStore", "TransactionID": id, "Payload": text}, where
    /// the payload is {"json": the signed purchase record as text, "signature": its signature}. Empty otherwise.
    std::string Receipt;
};

/// Hears the store. Every call comes on the main thread on a later frame than the call that caused it.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    /// `message` says more, for the log.
    virtual void OnInitializeFailed(StoreStartFailure reason, std::string_view message) = 0;
    /// A purchase that the store has taken payment for: one the player just made, one that was pending and is paid
    /// now, or one that was not consumed before the game stopped, delivered again at the start.
    virtual PurchaseProcessing ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) = 0;
    /// The payment waits for approval; the purchase comes later through `ProcessPurchase`, in this run or another.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

/// The choices of the payment sheet.
enum class StoreSheetChoice {
    Buy,
    Cancel,
    /// The payment is accepted but completes later, as a payment that waits for a parent's approval does.
    PayLater,
    /// The payment is refused, as a declined card is.
    Decline,
};

/// The choice as the server's "store/pay" takes it.
constexpr std::string_view PayChoiceName(StoreSheetChoice choice) {
    switch (choice) {
        case StoreSheetChoice::Buy:
            return "buy";
        case StoreSheetChoice::PayLater:
            return "later";
        case StoreSheetChoice::Decline:
            return "decline";
        case StoreSheetChoice::Cancel:
            break;
    }
    return "cancel";
}

/// What the payment sheet shows.
struct StoreSheetRequest {
    std::string ProductId;
    std::string Title;
    std::string PriceString;
    /// The store's order, which the test store's sheet shows in small print.
    std::string OrderId;
};

/// The store's own payment sheet, drawn over the game. The game provides it, since the store has no screen of its own
/// here; exactly one choice answers each `Show`.
class IStoreSheet {
public:
    using Answer = std::function<void(StoreSheetChoice choice)>;

    virtual ~IStoreSheet() = default;
    virtual void Show(const StoreSheetRequest& request, Answer answer) = 0;
};

/// The platform's in-app purchase service: the catalogue with the player's prices, purchases through the payment
/// sheet, and the delivery of every paid purchase until it is consumed.
///
///     store.Initialize(listener, {"coins_1", "bv_sale_1"});
///     ...after OnInitialized:
///     store.InitiatePurchase("coins_1");
///     ...ProcessPurchase(product) answers Pending; the receipt is verified, the product granted and saved, then
///     store.ConfirmPendingPurchase(product) consumes it.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    /// Asks the store for these products; the listener hears `OnInitialized` or `OnInitializeFailed`, then every paid
    /// purchase that was not consumed. A later call starts again with the new list.
    virtual void Initialize(IStoreListener& listener, std::vector<std::string> productIds) = 0;

    /// The products that the store knows, once initialised; the others of the list are left out.
    virtual std::span<const StoreProduct> GetProducts() const = 0;
    /// None when the store does not know the id.
    virtual const StoreProduct* FindProduct(std::string_view productId) const = 0;

    /// Shows the payment sheet; the outcome comes to the listener. A product that is not available fails with
    /// `ProductUnavailable`, a second purchase of a product whose first is not yet answered with
    /// `ExistingPurchasePending`.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// For a purchase that the listener answered `Pending`: the game has granted it now, so the store consumes it.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;

    /// Delivers every paid purchase that is not consumed again, through `ProcessPurchase`; `done` tells whether the
    /// store could be asked.
    virtual void RestoreTransactions(const Engine::Owner* owner, std::function<void(bool success)> done) = 0;

    /// Of the last failed purchase, for the log.
    virtual std::string GetLastStoreSpecificErrorCode() const = 0;
    virtual std::string GetLastPurchaseFailureDescription() const = 0;
};

/// What the game's own server says of a receipt.
enum class ReceiptVerdict {
    /// Genuine, of this player, and not yet consumed: the game may grant it, once.
    Valid,
    /// Genuine and already consumed: granting it again would grant it twice.
    AlreadyConsumed,
    /// Forged, altered, of another player, or of an unknown product: nothing is granted.
    Refused,
    /// The server could not be asked; the purchase stays with the store and is delivered again later.
    Unreachable,
};

struct VerifiedReceipt {
    ReceiptVerdict Verdict = ReceiptVerdict::Unreachable;
    std::string ProductId;
    std::string TransactionId;
    /// The price that the server booked, in US dollars, as a decimal text.
    std::string PriceUsd;
};

/// Checks a receipt with the game's own server, which alone holds the key that signs them. The store front grants a
/// purchase only after `Valid`, saves the transaction id with the grant (so a purchase delivered again after a kill
/// between the grant and the consumption is not granted twice), and only then confirms it to the store, which
/// consumes it.
class IReceiptVerifier {
public:
    using Answer = std::function<void(const VerifiedReceipt& receipt)>;

    virtual ~IReceiptVerifier() = default;
    /// `receipt` and `signature` are the "json" and "signature" of the payload of `StoreProduct::Receipt`. The answer
    /// comes on a later frame, unless the owner is gone by then.
    virtual void Verify(const Engine::Owner* owner, std::string_view receipt, std::string_view signature,
                        Answer answer) = 0;
};

}  // namespace Services
