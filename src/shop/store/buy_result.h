#pragma once

#include <string>

#include "meta/currency/currency_type.h"

namespace Game {

/// Why a purchase did not complete. The `Steam_` values are the desktop store's own error codes plus 100.
enum class BuyRequestFailureReason {
    ProductNotAvailable = 0,
    NotInitialized = 1,
    Exception = 2,
    FailedToPurchase = 3,
    ProductUnavailable = 4,
    DuplicateTransaction = 5,
    ExistingPurchasePending = 6,
    PaymentDeclined = 7,
    PurchasingUnavailable = 8,
    SignatureInvalid = 9,
    PurchaseDeferred = 10,
    Unknown = 11,
    UserCancelled = 12,
    Steam_Success = 101,
    Steam_OperationFailed = 102,
    Steam_InvalidParameter = 103,
    Steam_InternalError = 104,
    Steam_UserNotApproved = 105,
    Steam_TransactionAlreadyCommitted = 106,
    Steam_UserNotLoggedIn = 107,
    Steam_CurrencyNotMatch = 108,
    Steam_AccountNotExistOrUnavailable = 109,
    Steam_TransactionDeniedUser = 110,
    Steam_TransactionDeniedUserRestrictedCountry = 111,
    Steam_TransactionDeniedUserBillingNotActive = 112,
    Steam_BillingNotTypeGAME = 113,
    Steam_BillingDisputeOrChargeback = 114,
    Steam_BillingNotTypeSTEAM = 115,
    Steam_UserAlreadyBilling = 116,
    Steam_InsufficientFunds = 200,
    Steam_TimeLimitExceeded = 201,
    Steam_AccountDisabled = 202,
    Steam_AccountNotAllowedPurchase = 203,
    Steam_TransactionDeniedFraudDetection = 204,
    Steam_NoCachedPaymentMethod = 205,
    Steam_TransactionSpendingLimitBilling = 206,
    Steam_UserHasPendingTransaction = 207,
};

/// A completed purchase, copied wherever it goes.
struct BuyResultArgs {
    /// The store's product id.
    std::string Id;
    /// "FakeStore", "steam", or the name that the receipt gives.
    std::string Store;
    std::string Receipt;
    std::string Signature;
    /// Of `Price`; always US dollars.
    CurrencyType CurrencyType = CurrencyType::USD;
    /// In US dollars; 0 when the store front has none.
    double Price = 0;
    std::string FullReceipt;
    std::string TransactionId;
    std::string Payload;
};

}  // namespace Game
