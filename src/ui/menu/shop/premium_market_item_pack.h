#pragma once

#include <functional>
#include <optional>

#include "core/logging/log_tag.h"
#include "core/prelude.h"
#include "engine/container/pool.h"
#include "shop/premium_market.h"
#include "ui/menu/shop/item_slots.h"

namespace Engine {
class CanvasGroup;
class GridLayout;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
class IGameAnalyticsGroup;
class ISaveManager;
class LocalizationSystem;
class NetworkManager;
class UIButton2022;
class WindowManager;

/// A bundle of the shop: a cap picture by the product's sprite, a banner by its label, its name, coins, days or hours
/// of unlimited lives, a grid of its boosters and bonuses, and its price on the buy button. Lent out by its pool to a
/// shop window, which fades it in; transparent while it waits.
class PremiumMarketItemPack : public Component, public IDisposable {
public:
    class Pool final : public Engine::Pool<PremiumMarketItemPack, PremiumProduct, SceneObject*> {
    public:
        using Engine::Pool<PremiumMarketItemPack, PremiumProduct, SceneObject*>::Pool;

    protected:
        void OnSpawned(PremiumMarketItemPack& item, PremiumProduct product, SceneObject* parent) override {
            item.Reinitialize(std::move(product), parent);
        }
        void OnDespawned(PremiumMarketItemPack& item) override { item.Despawned(); }
    };

    /// The cap picture of the products whose `Sprite` is this name.
    struct CapImageSettings {
        Asset<Sprite> Sprite;
        std::string SpriteName;

        bool IsValid() const { return !SpriteName.empty() && Sprite; }
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnCreate() override { UpdateItem(); }
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

    virtual void UpdateItem();

    Engine::CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }
    void Reinitialize(std::optional<PremiumProduct> product, SceneObject* parent);
    void Despawned();
    const std::optional<PremiumProduct>& Product() const { return _product; }

    const std::vector<CapImageSettings>& CapImages() const { return _capImageSettings; }
    const std::vector<ItemSlotSettings>& Slots() const { return _itemSlotSettings; }

protected:
    /// Starts the view's purchase with both callbacks; false when it has nothing to buy.
    using PurchaseStart =
        std::function<bool(Vector3 position, PremiumMarket::SuccessCallback, PremiumMarket::FailureCallback)>;

    virtual void SetLifes();
    virtual void OnBuyButton();
    virtual void Localize();

    void SetCapImage();
    void SetBanner();
    void SetItems();
    void FitItemsAtContainer();
    /// Shows the buyer's no-ads banner: on a product, for a player who has never paid, and, unless `onDesktop`, on
    /// phones only.
    void ShowNoAdsBanner(bool onDesktop);
    /// The buy click of every pack: checks the network, starts, and ends in the result window with the shop closed.
    /// A failure is traced under the tag, of the type, after the prefix.
    void Buy(const PurchaseStart& start, int failureTag, Tvn::LogType failureType, std::string_view failurePrefix);
    /// The hours of the product: days above a day, else hours, each in its counted form.
    std::string LivesText() const;

    // Designer settings

    Engine::Image* _capImage = nullptr;
    std::vector<CapImageSettings> _capImageSettings;
    SceneObject* _itemsContainer = nullptr;
    Engine::Text* _packName = nullptr;
    Engine::Text* _coinsCount = nullptr;
    Engine::Text* _lifesCount = nullptr;
    Engine::Text* _buyPrice = nullptr;
    std::vector<ItemSlotSettings> _itemSlotSettings;
    UIButton2022* _buyButton = nullptr;
    SceneObject* _noAdsBanner = nullptr;
    SceneObject* _bestDealBanner = nullptr;
    SceneObject* _playersChoiceBanner = nullptr;
    SceneObject* _notAvailableObject = nullptr;
    std::string _packNameLocalizationKey;
    std::string _dayLocalizationKey;
    std::string _hourLocalizationKey;

    // State

    std::optional<PremiumProduct> _product;
    Engine::CanvasGroup* _canvasGroup = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<PremiumMarket> _premiumMarket;
    Inject<WindowManager> _windowManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<NetworkManager> _networkManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;

private:
    void SubscribeUpdates();
};

}  // namespace Game
