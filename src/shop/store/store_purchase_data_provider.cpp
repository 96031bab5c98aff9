/*
 * Answers the purchase wrapper's questions about products, build and network. The product list and
 * the version are fixed at construction, while the store flags and the network's reachability are
 * asked for at each call.
 */
#include "shop/store/store_purchase_data_provider.h"

#include "content/network/network_manager.h"
#include "core/context/configs.h"

namespace Game {

StorePurchaseDataProvider::StorePurchaseDataProvider(const NetworkManager& network, GameVersion version,
                                                     const std::vector<PremiumProduct>& products)
    : _network(network), _version(std::move(version)) {
    for (const PremiumProduct& product : products) {
        if (!product.Id.empty()) {
            _productIds.push_back(product.Id);
        }
    }
    // The sale names get their prefix here, so "sale_5" is listed as "bv_sale_5", the same form
    // that StorePurchaseManager uses to name its purchases.
    for (const std::string_view sale : SaleProducts) {
        _productIds.push_back(std::string(StorePrefix) + std::string(sale));
    }
}

bool StorePurchaseDataProvider::ShouldLogInitException() const {
    return _version.VersionType == GameVersionType::Prod;
}

bool StorePurchaseDataProvider::TriggerEmptyPurchase() const {
    const Configs& configs = Configs::Get();
    return _version.VersionType != GameVersionType::Prod && !configs.IsUDP && !configs.IsMicrosoft && !configs.IsAmazon;
}

bool StorePurchaseDataProvider::HasInternetConnection() const {
    return _network.GetNetworkReachability() != Reachability::NotReachable;
}

}  // namespace Game
