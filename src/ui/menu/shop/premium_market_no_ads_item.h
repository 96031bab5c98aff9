#pragma once

#include <memory>

#include "ui/menu/shop/premium_market_item_pack.h"

namespace Game {

/// The no-ads offer in the shop: a pack with a discount badge, which shows only its coins when it holds nothing
/// else. It is bought as the offer's first product.
class PremiumMarketNoAdsItem final : public PremiumMarketItemPack {
public:
    class Pool final : public Engine::Pool<PremiumMarketNoAdsItem, std::shared_ptr<SaleV2>, SceneObject*> {
    public:
        using Engine::Pool<PremiumMarketNoAdsItem, std::shared_ptr<SaleV2>, SceneObject*>::Pool;

    protected:
        void OnSpawned(PremiumMarketNoAdsItem& item, std::shared_ptr<SaleV2> sale, SceneObject* parent) override {
            item.Reinitialize(std::move(sale), parent);
        }
        void OnDespawned(PremiumMarketNoAdsItem& item) override { item.Despawned(); }
    };

    void Describe(Fields& fields) override;

    void UpdateItem() override;
    void Reinitialize(std::shared_ptr<SaleV2> sale, SceneObject* parent);

protected:
    void SetLifes() override;
    void OnBuyButton() override;

private:
    Engine::Text* _discountText = nullptr;
    Engine::Text* _coinsContainerCount = nullptr;
    SceneObject* _bonusesContainer = nullptr;
    SceneObject* _coinsContainer = nullptr;
    std::shared_ptr<SaleV2> _sale;
};

}  // namespace Game
