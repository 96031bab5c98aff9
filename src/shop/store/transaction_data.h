#pragma once

#include <string>

#include "services/store/store_service.h"

namespace Tvn::StorePurchaseWrapper {

enum class IapServiceState { NotReady, Initializing, Ready };

enum class TransactionState { NONE, PENDING, COMPLETED, FAILED, CANCELLED };

/// One purchase of one product, from its start until its outcome is raised.
struct TransactionData {
    std::string ProductId;
    /// The caller's name for the purchase.
    std::string PurchaseName;
    /// From the receipt.
    std::string StoreName;
    std::string Signature;
    std::string Receipt;
    /// The user id of a store that names its users; empty elsewhere.
    std::string UserId;
    std::string TransactionId;
    TransactionState CurrentState = TransactionState::NONE;
    Services::StorePurchaseFailure FailureReason = Services::StorePurchaseFailure::Unknown;
    /// The store waits for the payment's approval.
    bool IsDeferred = false;
    /// Carried for callers; the wrapper leaves them alone.
    std::string Offer;
    std::string Placement;
};

/// What the wrapper asks of its caller.
class IPurchaseDataProvider {
public:
    virtual ~IPurchaseDataProvider() = default;

    /// An initialisation that fails is logged as an error.
    virtual bool ShouldLogInitException() const = 0;
    /// Purchases complete at once, with empty receipts, instead of asking the store.
    virtual bool TriggerEmptyPurchase() const = 0;
    virtual std::string GetFullProductId(const std::string& shortId) const = 0;
    /// The store product ids to register.
    virtual std::vector<std::string> GetActiveProductIds() const = 0;
    /// Empty when none.
    virtual std::string GetProductIdByPurchaseName(const std::string& purchaseName) const = 0;
    virtual std::string GetPurchaseNameByProductId(const std::string& productId) const = 0;
    virtual bool HasInternetConnection() const = 0;
};

}  // namespace Tvn::StorePurchaseWrapper
