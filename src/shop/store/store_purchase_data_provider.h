#pragma once

#include <string>
#include <vector>

#include "core/context/game_version.h"
#include "shop/premium_product.h"
#include "shop/store/transaction_data.h"

namespace Game {

class NetworkManager;

/// The game's names for the wrapper: the shop's products, then the twelve sale products. A purchase is named by its
/// product's store id.
class StorePurchaseDataProvider final : public Tvn::StorePurchaseWrapper::IPurchaseDataProvider {
public:
    /// The sale products' ids, without the store's "bv_".
    static constexpr std::string_view SaleProducts[] = {"sale_1",  "sale_2",  "sale_3",  "sale_5",
                                                        "sale_7",  "sale_10", "sale_15", "sale_20",
                                                        "sale_25", "sale_40", "sale_50", "sale_100"};
    static constexpr std::string_view StorePrefix = "bv_";

    StorePurchaseDataProvider(const NetworkManager& network, GameVersion version,
                              const std::vector<PremiumProduct>& products);

    bool ShouldLogInitException() const override;
    bool TriggerEmptyPurchase() const override;
    std::string GetFullProductId(const std::string& shortId) const override { return shortId; }
    std::vector<std::string> GetActiveProductIds() const override { return _productIds; }
    std::string GetProductIdByPurchaseName(const std::string& name) const override { return name; }
    std::string GetPurchaseNameByProductId(const std::string& id) const override { return id; }
    bool HasInternetConnection() const override;

private:
    const NetworkManager& _network;
    GameVersion _version;
    std::vector<std::string> _productIds;
};

}  // namespace Game
