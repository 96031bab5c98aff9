#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/async/promise.h"
#include "engine/base/owner.h"
#include "shop/store/i_purchase_manager.h"
#include "shop/store/purchase_wrapper.h"
#include "shop/store/store_purchase_data_provider.h"

namespace Game {

/// The front of the phone stores, through the purchase wrapper. Each request keeps its own callbacks, so that two
/// purchases in flight are each answered with their own product.
class StorePurchaseManager final : public IPurchaseManager, public Engine::Owner {
public:
    StorePurchaseManager(const NetworkManager& network, GameVersion version, Services::IStoreService& store);

    void InitializeStore(const std::vector<PremiumProduct>& products, Success stuck) override;
    bool IsFakeStore() const override;
    bool IsInitialized() const override { return _isFakeStore || _isInitialized; }
    bool IsInitializationFailed() const override { return !IsInitialized(); }
    bool IsDuplicated(const std::string& productId) const override;
    void OnException(const std::exception& exception) override;
    std::string GetPriceCurrency(const std::string& productId) const override;
    std::string GetPriceString(const std::string& productId) const override;
    double GetPrice(const std::string& productId) const override;
    double GetReferencePrice(const std::string& productId) const override;
    void BuyProductID(const PremiumProduct& product, Success success, Failure failure) override;
    /// Asks the store to deliver earlier purchases again; neither callback is called.
    void RestorePurchases(std::function<void()> complete, std::function<void()> fail) override;
    void ConfirmPurchase(const BuyResultArgs& result) override;

    /// A sale's product is bought under the store's prefixed name.
    static std::string PurchaseNameOf(const std::string& productId);

private:
    struct Request {
        Engine::Promise<BuyResultArgs> Promise;
        Success OnSuccess;
        Failure OnFailure;
        double PriceUsd = 0;
    };

    Engine::Promise<BuyResultArgs> StartPurchase(const PremiumProduct& product, Success success, Failure failure);
    void OnPurchaseResult(const Tvn::StorePurchaseWrapper::TransactionData& transaction);
    BuyResultArgs ResultOf(const Tvn::StorePurchaseWrapper::TransactionData& transaction) const;

    const NetworkManager& _network;
    GameVersion _version;
    Services::IStoreService& _store;
    std::unique_ptr<StorePurchaseDataProvider> _dataProvider;
    std::unique_ptr<Tvn::StorePurchaseWrapper::PurchaseWrapper> _wrapper;
    bool _isInitialized = false;
    bool _isFakeStore = false;
    std::optional<PremiumProduct> _currentProduct;
    /// By purchase name.
    std::map<std::string, Request> _requests;
    Success _stuck;
};

}  // namespace Game
