#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/owner.h"
#include "shop/store/i_purchase_manager.h"
#include "shop/store/steam_helper.h"

namespace Services {
class AppStoreService;
class SteamInAppWrapper;
class SteamManager;
}  // namespace Services

namespace Game {

/// The front of the desktop store: the backend lists the products at the player's prices, starts each
/// micro-transaction and finalises it once the desktop store's client has shown it to the player, whose answer the
/// finalisation tells. One purchase is started and authorised at a time.
class SteamPurchaseManager final : public IPurchaseManager, public Engine::Owner {
public:
    static constexpr std::string_view StoreId = "steam";

    struct BuyRequest {
        /// The store's item id.
        std::string SteamId;
        /// Left empty: the key of the request names the product.
        std::string ProductId;
        /// The client's order number, as a decimal text.
        std::string OrderId;
        /// The backend's.
        std::string TransactionId;
        Success SuccessCallback;
        Failure FailureCallback;
    };

    SteamPurchaseManager(Services::SteamManager& steam, Services::AppStoreService& appStore);
    ~SteamPurchaseManager() override;

    /// The products are listed when the client is ready, not here.
    void InitializeStore(const std::vector<PremiumProduct>& products, Success stuck) override;
    bool IsFakeStore() const override { return false; }
    bool IsInitialized() const override;
    bool IsInitializationFailed() const override { return !IsInitialized(); }
    bool IsDuplicated(const std::string& productId) const override { return _currentRequests.contains(productId); }
    void OnException(const std::exception& exception) override;
    std::string GetPriceCurrency(const std::string& productId) const override;
    /// The empty text: the shop writes the price itself.
    std::string GetPriceString(const std::string& productId) const override;
    double GetPrice(const std::string& productId) const override;
    double GetReferencePrice(const std::string& productId) const override;
    /// A purchase started while another is being started or authorised is refused through its failure callback.
    void BuyProductID(const PremiumProduct& product, Success success, Failure failure) override;
    void RestorePurchases(std::function<void()>, std::function<void()>) override {}
    /// The finalisation has consumed the purchase already.
    void ConfirmPurchase(const BuyResultArgs&) override {}

private:
    void OnSteamInitialized();
    void OnGetActiveProductSuccess(const std::string& json);
    void OnGetActiveProductFailed(int status, int code, const std::string& error);
    const SteamHelper::PriceData* FindPrice(const std::string& productId) const;
    void OnStartPurchaseSuccess(const std::string& json);
    void OnStartPurchaseFailed(int status, int code, const std::string& error);
    void OnTransactionResponse(std::uint32_t appId, std::uint64_t orderId, std::uint8_t authorized);
    void OnFinalizePurchaseSuccess(const std::string& productName, const std::string& json);
    void OnFinalizePurchaseFailed(const std::string& productName, int status, int code, const std::string& error);
    /// Answers the request under the name with the failure and forgets it.
    void FailRequest(const std::string& productName, BuyRequestFailureReason reason);
    void BuyRequestFailure(const std::string& productName, BuyRequestFailureReason reason, const Failure& failure);

    Services::SteamManager& _steam;
    Services::AppStoreService& _appStore;
    std::unique_ptr<Services::SteamInAppWrapper> _wrapper;
    /// None until the backend has listed them.
    std::optional<std::map<std::string, SteamHelper::PriceData>> _activeProducts;
    /// By product name.
    std::map<std::string, BuyRequest> _currentRequests;
    /// The product whose purchase is being started or authorised; empty between purchases.
    std::string _delayedProductName;
    std::string _delayedTransactionId;
    bool _isInitialized = false;
};

}  // namespace Game
