/*
 * Defines the exceptions for a failed initialisation, purchase or receipt reading. Each derives
 * from std::runtime_error and composes its message while it is constructed, so a handler of
 * std::exception gets the whole text from what(). Ids and reasons are folded into that text and
 * cannot be read back as values.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "services/store/store_service.h"

/// What the wrapper can tell a caller that went wrong.
namespace Tvn::StorePurchaseWrapper::Exceptions {

class InitializationFailedException : public std::runtime_error {
public:
    explicit InitializationFailedException(Services::StoreStartFailure reason);
};

class NotInitializedException : public std::runtime_error {
public:
    NotInitializedException() : std::runtime_error("IAP isn't initialized") {}
};

class ProductNotFoundException : public std::runtime_error {
public:
    explicit ProductNotFoundException(const std::string& productId)
        : std::runtime_error("Product '" + productId + "' not found") {}
};

/// The store's own account of a failure.
struct PurchaseFailureDescription {
    std::string ProductId;
    // Stays Unknown unless the code that fills the description sets a reason.
    Services::StorePurchaseFailure Reason = Services::StorePurchaseFailure::Unknown;
    std::string Message;
};

class PurchaseFailedException : public std::runtime_error {
public:
    PurchaseFailedException(const std::string& productId, Services::StorePurchaseFailure reason,
                            const std::string& storeErrorCode, const PurchaseFailureDescription* description);
};

// Copies the text of the inner exception instead of holding the exception, so it can outlive the
// handler that caught it. The inner text is not part of what(): a log that should show the cause
// must print Inner as well.
class ReceiptParseException : public std::runtime_error {
public:
    ReceiptParseException(const std::string& productId, const std::exception& inner)
        : std::runtime_error("Failed to parse receipt for '" + productId + "'"), Inner(inner.what()) {}

    std::string Inner;
};

class TransactionAlreadyPendingException : public std::runtime_error {
public:
    explicit TransactionAlreadyPendingException(const std::string& productId)
        : std::runtime_error("Product '" + productId + "' can't be purchased now. Transaction is already pending") {}
};

}  // namespace Tvn::StorePurchaseWrapper::Exceptions
