#pragma once

#include <memory>

#include "ui/menu/shop/premium_market_item_pack.h"

namespace Game {

/// A product of a timed sale in the shop: a pack with a discount badge, bought as that sale's product. The shop keeps
/// a place for one, though none of its selections brings one now.
class PremiumMarketSaleItem final : public PremiumMarketItemPack {
public:
    /// Lent out with the sale as well as its product, which the purchase needs.
    class Pool final : public Engine::Pool<PremiumMarketSaleItem, std::shared_ptr<SaleV2>, Sale, SceneObject*> {
    public:
        using Engine::Pool<PremiumMarketSaleItem, std::shared_ptr<SaleV2>, Sale, SceneObject*>::Pool;

    protected:
        void OnSpawned(PremiumMarketSaleItem& item, std::shared_ptr<SaleV2> sale, Sale product,
                       SceneObject* parent) override {
            item.Reinitialize(std::move(sale), std::move(product), parent);
        }
        void OnDespawned(PremiumMarketSaleItem& item) override { item.Despawned(); }
    };

    void Describe(Fields& fields) override;
    void Construct() override;

    void UpdateItem() override;
    void Reinitialize(std::shared_ptr<SaleV2> sale, Sale product, SceneObject* parent);

protected:
    void OnBuyButton() override;

private:
    Engine::Text* _discountText = nullptr;
    std::shared_ptr<SaleV2> _sale;
    std::optional<Sale> _saleProduct;
};

}  // namespace Game
