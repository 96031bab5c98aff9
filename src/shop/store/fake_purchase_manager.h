#pragma once

#include <optional>

#include "engine/async/promise.h"
#include "engine/async/routine.h"
#include "engine/base/owner.h"
#include "shop/store/i_purchase_manager.h"

namespace Game {

/// The store of development builds: every purchase completes after a short while, at the product's own price.
class FakePurchaseManager final : public IPurchaseManager, public Engine::Owner {
public:
    /// Seconds of game time.
    static constexpr double PurchaseDelay = 0.5;

    void InitializeStore(const std::vector<PremiumProduct>& products, Success stuck) override;
    bool IsFakeStore() const override { return true; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsInitializationFailed() const override { return !_isInitialized; }
    bool IsDuplicated(const std::string&) const override { return false; }
    void OnException(const std::exception& exception) override;
    std::string GetPriceCurrency(const std::string&) const override { return "USD"; }
    std::string GetPriceString(const std::string& productId) const override;
    double GetPrice(const std::string& productId) const override;
    double GetReferencePrice(const std::string& productId) const override { return GetPrice(productId); }
    /// A request while another runs is refused through its failure callback.
    void BuyProductID(const PremiumProduct& product, Success success, Failure failure) override;
    void RestorePurchases(std::function<void()>, std::function<void()>) override {}
    void ConfirmPurchase(const BuyResultArgs&) override {}

private:
    Engine::Routine Purchase(PremiumProduct product, Success success);

    bool _isInitialized = false;
    std::optional<PremiumProduct> _currentProduct;
    std::vector<PremiumProduct> _activeProducts;
    std::optional<Engine::Promise<BuyResultArgs>> _running;
};

}  // namespace Game
