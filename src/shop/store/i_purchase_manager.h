#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "shop/premium_product.h"
#include "shop/store/buy_result.h"

namespace Game {

/// One way of buying from a store: the phone stores, the desktop store, or the fake store of development builds.
/// Exactly one of a purchase's two callbacks answers it.
class IPurchaseManager {
public:
    using Success = std::function<void(const BuyResultArgs& result)>;
    using Failure = std::function<void(BuyRequestFailureReason reason)>;

    virtual ~IPurchaseManager() = default;

    /// `stuck` receives completed purchases that no request of this run waits for, such as one paid in an earlier run.
    virtual void InitializeStore(const std::vector<PremiumProduct>& products, Success stuck) = 0;
    /// Purchases are simulated, and are not revenue.
    virtual bool IsFakeStore() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsInitializationFailed() const = 0;
    /// A purchase of the product is in flight.
    virtual bool IsDuplicated(const std::string& productId) const = 0;
    /// Logs an exception of the purchase flow as an error.
    virtual void OnException(const std::exception& exception) = 0;
    virtual std::string GetPriceCurrency(const std::string& productId) const = 0;
    virtual std::string GetPriceString(const std::string& productId) const = 0;
    virtual double GetPrice(const std::string& productId) const = 0;
    /// In US dollars, for the revenue.
    virtual double GetReferencePrice(const std::string& productId) const = 0;
    virtual void BuyProductID(const PremiumProduct& product, Success success, Failure failure) = 0;
    virtual void RestorePurchases(std::function<void()> complete, std::function<void()> fail) = 0;
    /// The purchase is granted and saved: a store that delivers a purchase until then may let it go. A purchase that
    /// is not confirmed is delivered again at the next start, to the stuck callback.
    virtual void ConfirmPurchase(const BuyResultArgs& result) = 0;
};

}  // namespace Game
