/*
 * Hands one shop view from product to product: a spawn from the pool goes to Reinitialize with the
 * product and its parent, and a return to the pool goes to Despawned. The view keeps its product
 * in an optional, which outside code can read but not replace, and OnDestroy ends in the same
 * Dispose as an explicit disposal.
 */
#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "shop/premium_product.h"
#include "shop/store/buy_result.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Game {

class IGameAnalyticsGroup;
class ISaveManager;
class NetworkManager;
class PremiumMarket;
class UIButton2022;
class WindowManager;

/// A coin product of the shop: its coins, its price and a buy button. Lent out by its pool to a shop window, which
/// fades it in; transparent while it waits.
class PremiumMarketItem : public Component, public IDisposable {
public:
    class Pool final : public Engine::Pool<PremiumMarketItem, PremiumProduct, SceneObject*> {
    public:
        using Engine::Pool<PremiumMarketItem, PremiumProduct, SceneObject*>::Pool;

    protected:
        void OnSpawned(PremiumMarketItem& item, PremiumProduct product, SceneObject* parent) override {
            // The product came by value, so it is moved on rather than copied a second time.
            item.Reinitialize(std::move(product), parent);
        }
        void OnDespawned(PremiumMarketItem& item) override { item.Despawned(); }
    };

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

    virtual void UpdateItem();

    // The group pointer starts null and is dereferenced unchecked, so it must be set before the
    // first call.
    Engine::CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }
    void Reinitialize(PremiumProduct product, SceneObject* parent);
    void Despawned();
    const std::optional<PremiumProduct>& Product() const { return _product; }
    void OnBuyButton();

private:
    void OnPurchaseEnded();

    Engine::Text* _coinsCount = nullptr;
    Engine::Text* _priceText = nullptr;
    UIButton2022* _buyButton = nullptr;
    SceneObject* _noAdsBanner = nullptr;
    SceneObject* _notAvailableObject = nullptr;

    // Empty until a product is given, so readers test it before use.
    std::optional<PremiumProduct> _product;
    Engine::CanvasGroup* _canvasGroup = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<PremiumMarket> _premiumMarket;
    Inject<WindowManager> _windowManager;
    Inject<NetworkManager> _networkManager;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _analyticsSystems;
};

}  // namespace Game
