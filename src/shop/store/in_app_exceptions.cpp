/*
 * Turns the failure reasons of the store and of buy requests into exceptions with a message ready
 * for the log. Three functions in InAppExceptions each map one kind of reason to a
 * std::exception_ptr, so the caller gets a value to log or rethrow and nothing is thrown here. Two
 * of them can return no exception, for outcomes that are not errors. The purchase exceptions share
 * one description of the product and also keep the product itself as a field.
 */
#include "shop/store/in_app_exceptions.h"

#include "engine/data/enum.h"
#include "engine/data/format.h"

namespace Game {

namespace {

using Services::StorePurchaseFailure;
using Services::StoreStartFailure;

std::string ReasonAndId(BuyRequestFailureReason reason, const std::string& productId) {
    return Engine::Format("Reason: {0}, ProductId: {1}", Engine::EnumName(reason), productId);
}

}  // namespace

// The base is built before the fields, so ReasonAndId still reads productId before it is moved
// into ProductId. For the id gems the message ends in "ProductId: gems".
NotInitializedException::NotInitializedException(std::string productId, BuyRequestFailureReason reason)
    : std::runtime_error(ReasonAndId(reason, productId)), ProductId(std::move(productId)), Reason(reason) {}

ProductNotAvailableException::ProductNotAvailableException(std::string productId, BuyRequestFailureReason reason)
    : std::runtime_error(ReasonAndId(reason, productId)), ProductId(std::move(productId)), Reason(reason) {}

AttemptToProcessWhenRequestNotExists::AttemptToProcessWhenRequestNotExists(const Services::StoreProduct& product)
    : std::runtime_error("Reason: AttemptToProcessWhenRequestNotExists, ProductId: " + product.Id), Product(product) {}

// The product is passed on as a copy, not moved: Describe reads it in the same argument list,
// whose evaluation order is not fixed.
GenericPurchaseException::GenericPurchaseException(std::optional<Services::StoreProduct> product)
    : GenericPurchaseException(product, Describe(product)) {}

GenericPurchaseException::GenericPurchaseException(std::optional<Services::StoreProduct> product,
                                                   const std::string& message)
    : std::runtime_error(message), Product(std::move(product)) {}

// Static, because constructors call it before the object exists. Without a product the result is
// "Product: [], Metadata: [], Definition: [], Payout: []". With one, the enabled entry is a fixed
// true and does not come from the store.
std::string GenericPurchaseException::Describe(const std::optional<Services::StoreProduct>& product) {
    std::string productPart;
    std::string metadata;
    std::string definition;
    if (product) {
        productPart = Engine::Format("available: [{0}], ", product->IsAvailableToPurchase) + "transactionId: [" +
                      product->TransactionId + "]";
        metadata = "price: [" + product->LocalizedPriceString + "], title: [" + product->LocalizedTitle + "]";
        definition = "id: [" + product->Id + "], store id: [" + product->StoreSpecificId + "], type: [" +
                     product->Type + "], " + Engine::Format("enabled: [{0}]", true);
    }
    // The stores of this platform pay out no more than the product itself, so no record has a payout.
    return "Product: [" + productPart + "], Metadata: [" + metadata + "], Definition: [" + definition + "], Payout: []";
}

// Puts the reason in front of the common description, since the type alone does not say which
// failure it was.
UnknownPurchaseException::UnknownPurchaseException(std::optional<Services::StoreProduct> product,
                                                   StorePurchaseFailure reason)
    : GenericPurchaseException(product,
                               Engine::Format("Reason: [{0}], {1}", Engine::EnumName(reason), Describe(product))),
      FailureReason(reason) {}

namespace InAppExceptions {

std::optional<std::exception_ptr> GetInitializeFailedException(StoreStartFailure reason) {
    const std::string name(Engine::EnumName(reason));
    switch (reason) {
        case StoreStartFailure::AppNotKnown:
            return std::make_exception_ptr(AppNotKnownException(name));
        case StoreStartFailure::NoProductsAvailable:
            return std::nullopt;
        case StoreStartFailure::PurchasingUnavailable:
            return std::make_exception_ptr(InitializePurchasingUnavailableException(name));
    }
    // Reached only by a value outside the listed reasons. With no default label, a compiler can
    // warn when a new reason is left out of the switch.
    return std::make_exception_ptr(UnknownInitializeException(name));
}

// Always yields an exception, unlike the two functions beside it. Reasons without a case of their
// own keep only their name in the message, not the product id.
std::exception_ptr GetBuyRequestFailureException(BuyRequestFailureReason reason, const std::string& productId) {
    switch (reason) {
        case BuyRequestFailureReason::NotInitialized:
            return std::make_exception_ptr(NotInitializedException(productId, reason));
        case BuyRequestFailureReason::ProductNotAvailable:
            return std::make_exception_ptr(ProductNotAvailableException(productId, reason));
        default:
            return std::make_exception_ptr(UnknownInitializeException(std::string(Engine::EnumName(reason))));
    }
}

std::optional<std::exception_ptr> GetPurchaseFailedException(const std::optional<Services::StoreProduct>& product,
                                                             StorePurchaseFailure reason) {
    switch (reason) {
        case StorePurchaseFailure::PurchasingUnavailable:
            return std::make_exception_ptr(PurchasingUnavailableException(product));
        case StorePurchaseFailure::ExistingPurchasePending:
            return std::make_exception_ptr(ExistingPurchasePendingException(product));
        case StorePurchaseFailure::ProductUnavailable:
            return std::make_exception_ptr(ProductUnavailableException(product));
        case StorePurchaseFailure::SignatureInvalid:
            return std::make_exception_ptr(SignatureInvalidException(product));
        case StorePurchaseFailure::UserCancelled:
            return std::nullopt;
        case StorePurchaseFailure::PaymentDeclined:
            return std::make_exception_ptr(PaymentDeclinedException(product));
        case StorePurchaseFailure::DuplicateTransaction:
            return std::make_exception_ptr(DuplicateTransactionException(product));
        case StorePurchaseFailure::Unknown:
            break;
    }
    // Unknown and any unlisted value end here, with the reason kept in the exception.
    return std::make_exception_ptr(UnknownPurchaseException(product, reason));
}

}  // namespace InAppExceptions

}  // namespace Game
