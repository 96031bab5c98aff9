#pragma once

#include <memory>
#include <optional>

#include "engine/async/routine.h"
#include "shop/premium_market.h"
#include "ui/framework/windows/base_window.h"
#include "ui/menu/shop/item_slots.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class BonusManager;
class BoosterManager;
class NetworkManager;
class NetworkTimeManager;
class RemoteSettingsManager;

/// The no-ads offer on its own, opened by the home screen's no-ads button: coins, lives and slots, the discount and
/// the price, bought as the offer's first product. Showing it is remembered, which puts the offer into the shop.
///
///     _menuWindowManager->Show<NoAdsWindow>({NoAdsWindow::WindowParam{.Sale = offer, .Product = offer->Products[0]}});
class NoAdsWindow final : public BaseWindow {
public:
    struct WindowParam {
        std::shared_ptr<SaleV2> Sale;
        Game::Sale Product;
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void OnBuyButton();

    const std::vector<ItemSlotSettings>& Slots() const { return _itemSlotSettings; }

protected:
    void ShowWindow(const WindowArgs& args) override;
    /// The lives line is the only text that the window writes from a key.
    void Localize() override;

private:
    Routine ShowAfterInitialization(WindowArgs args);
    void UpdateItem();
    void SetLife();
    void SetItems();
    void CloseWindow();

    // Designer settings

    SceneObject* _itemsContainer = nullptr;
    SceneObject* _bonusesContainer = nullptr;
    SceneObject* _coinsContainer = nullptr;
    std::vector<Engine::Text*> _coinsCount;
    Engine::Text* _lifeCount = nullptr;
    Engine::Text* _discount = nullptr;
    Engine::Text* _buyPrice = nullptr;
    std::vector<ItemSlotSettings> _itemSlotSettings;
    UIButton2022* _buyButton = nullptr;
    std::string _dayLocalizationKey;
    std::string _hourLocalizationKey;

    // State

    std::optional<WindowParam> _currentParam;
    std::optional<PremiumProduct> _product;
    bool _isInitialize = false;

    Inject<PremiumMarket> _premiumMarket;
    Inject<NetworkManager> _networkManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<AsyncManager> _asyncManager;
    Inject<NetworkTimeManager> _timeManager;
};

}  // namespace Game
