#pragma once

#include <optional>
#include <vector>

#include "shop/store/buy_result.h"
#include "ui/framework/windows/base_window.h"
#include "ui/menu/sale/sale_window_param.h"
#include "ui/menu/shop/item_slots.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
class MenuWindowManager;
class NetworkManager;
class PremiumMarket;
class SaleManager;
class UIButton2022;

/// The window of an ordinary timed sale: its header, the coins, a grid of lives, booster and bonus slots, the
/// discount and the price of the product offered, which it buys. A momentary sale asks before it is refused.
///
///     _menuWindowManager->Show<SaleWindow>({SaleWindow::WindowParam{.Sale = sale, .Product = *product}});
///
/// A custom sale has its own window and is never shown here: this one then lets its turn in the queue go at once.
class SaleWindow final : public BaseWindow {
public:
    using WindowParam = SaleWindowParam;
    using ItemSlotSettings = Game::ItemSlotSettings;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    void OnBuyButton();

    // For the tests and the tools

    const std::optional<WindowParam>& CurrentParam() const { return _currentParam; }
    const std::vector<ItemSlotSettings>& GetItemSlotSettings() const { return _itemSlotSettings; }
    /// How many slots the product filled.
    int FilledSlots() const { return _filledSlots; }

protected:
    void ShowWindow(const WindowArgs& args) override;
    void Localize() override;

private:
    void SubConstruct();
    void UpdateItem();
    void SetItems();
    void OnPurchased();
    void OnPurchaseFailed(BuyRequestFailureReason reason);

    Engine::Text* _headerText = nullptr;
    Engine::Text* _coinsCount = nullptr;
    Engine::Text* _buyPrice = nullptr;
    Engine::Text* _discountValue = nullptr;
    std::vector<ItemSlotSettings> _itemSlotSettings;
    UIButton2022* _buyButton = nullptr;
    Asset<Sprite> _lifeSprite;
    SceneObject* _itemsContainer = nullptr;

    std::optional<WindowParam> _currentParam;
    std::optional<Game::Sale> _saleProduct;
    int _filledSlots = 0;

    Inject<PremiumMarket> _premiumMarket;
    Inject<NetworkManager> _networkManager;
    Inject<SaleManager> _saleManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<MenuWindowManager> _menuWindowManager;
    InjectStep _subConstruct{this, &SaleWindow::SubConstruct};
};

}  // namespace Game
