#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "services/store/store_service.h"
#include "shop/store/buy_result.h"

namespace Game {

class NotInitializedException : public std::runtime_error {
public:
    NotInitializedException(std::string productId, BuyRequestFailureReason reason);

    std::string ProductId;
    BuyRequestFailureReason Reason;
};

class ProductNotAvailableException : public std::runtime_error {
public:
    ProductNotAvailableException(std::string productId, BuyRequestFailureReason reason);

    std::string ProductId;
    BuyRequestFailureReason Reason;
};

/// A purchase result arrived for a product that no request waits for.
class AttemptToProcessWhenRequestNotExists : public std::runtime_error {
public:
    explicit AttemptToProcessWhenRequestNotExists(const Services::StoreProduct& product);

    Services::StoreProduct Product;
};

/// A store's failure of a purchase, with what the store knew of the product.
class GenericPurchaseException : public std::runtime_error {
public:
    explicit GenericPurchaseException(std::optional<Services::StoreProduct> product);

    /// "Product: [...], Metadata: [...], Definition: [...], Payout: [...]"; a part is empty without a product.
    static std::string Describe(const std::optional<Services::StoreProduct>& product);

    std::optional<Services::StoreProduct> Product;

protected:
    GenericPurchaseException(std::optional<Services::StoreProduct> product, const std::string& message);
};

class UnknownPurchaseException : public GenericPurchaseException {
public:
    UnknownPurchaseException(std::optional<Services::StoreProduct> product, Services::StorePurchaseFailure reason);

    Services::StorePurchaseFailure FailureReason;
};

class DuplicateTransactionException : public GenericPurchaseException {
    using GenericPurchaseException::GenericPurchaseException;
};
class ProductUnavailableException : public GenericPurchaseException {
    using GenericPurchaseException::GenericPurchaseException;
};
class ExistingPurchasePendingException : public GenericPurchaseException {
    using GenericPurchaseException::GenericPurchaseException;
};
class PaymentDeclinedException : public GenericPurchaseException {
    using GenericPurchaseException::GenericPurchaseException;
};
class PurchasingUnavailableException : public GenericPurchaseException {
    using GenericPurchaseException::GenericPurchaseException;
};
class SignatureInvalidException : public GenericPurchaseException {
    using GenericPurchaseException::GenericPurchaseException;
};

/// Why the store could not start; the message is the text given.
class InitializePurchasingUnavailableException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class AppNotKnownException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class NoProductsAvailableException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class UnknownInitializeException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The exceptions that go with each failure.
namespace InAppExceptions {
/// None when the store simply had no products.
std::optional<std::exception_ptr> GetInitializeFailedException(Services::StoreStartFailure reason);
std::exception_ptr GetBuyRequestFailureException(BuyRequestFailureReason reason, const std::string& productId);
/// None when the player cancelled.
std::optional<std::exception_ptr> GetPurchaseFailedException(const std::optional<Services::StoreProduct>& product,
                                                             Services::StorePurchaseFailure reason);
}  // namespace InAppExceptions

}  // namespace Game
