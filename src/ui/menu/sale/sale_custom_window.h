#pragma once

#include <optional>
#include <vector>

#include "engine/async/routine.h"
#include "shop/store/buy_result.h"
#include "ui/framework/windows/base_window.h"
#include "ui/menu/sale/custom_sale_pack.h"
#include "ui/menu/sale/sale_window_param.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Game {

class AsyncManager;
class BonusManager;
class BoosterManager;
class MenuWindowManager;
class NetworkManager;
class NetworkTimeManager;
class PremiumMarket;
class SaleManager;
struct RectTransformSettings;
struct SaleCustomArtUpdated;

/// The window of a custom sale, whose whole look comes from the sale's downloaded art: the background, an optional
/// close button, and one pack per product with its own picture, buy button, places, text size and colours. A bought
/// product stays in it, greyed and marked as bought. Without all of its art the window does not show.
///
/// The art draws no words, so the window writes them over it: the sale's title on the background's ribbon, the time
/// left, and under each pack's picture what the product holds.
///
///     _menuWindowManager->Show<SaleCustomWindow>({SaleCustomWindow::WindowParam{.Sale = sale, .Product = *product}});
class SaleCustomWindow final : public BaseWindow {
public:
    using WindowParam = SaleWindowParam;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    /// Builds the packs anew from the sale's art, also while hidden, for the last sale shown.
    void OnSaleCustomArtUpdated();
    void OnBuyButton(UIButton2022& buyButton, const Game::Sale& product);
    /// Places and sizes the rectangle as the sale asks; a rectangle that the sale leaves out keeps the template's.
    static void ProcessLayout(const RectTransformSettings& settings, Engine::RectTransform& rectangle);

    // For the tests and the tools

    const std::vector<CustomSalePack*>& Packs() const { return _packs; }
    bool IsInitialized() const { return _isInitialized; }
    /// The time left, as shown, for the tests.
    const Engine::Text* TimerText() const { return _timerText; }

protected:
    void ShowWindow(const WindowArgs& args) override;
    /// The packs write their texts as they are built, so a change of language builds them again.
    void Localize() override;

private:
    void SubConstruct();
    Routine ShowAfterInitialization(WindowArgs args);
    void RemovePacks();
    void BuildPack(const Game::Sale& product);
    void ShowBought(CustomSalePack& pack, const CustomPackSettings& settings);
    void ShowOnSale(CustomSalePack& pack, const Game::Sale& product, const CustomPackSettings& settings);
    void DeclineShowing();
    void ShowContents(CustomSalePack& pack, const Game::Sale& product);
    /// Ticks while the window shows.
    Routine CountDown();
    void ShowTimeLeft();

    Engine::Image* _backgroundImage = nullptr;
    Engine::Text* _headerText = nullptr;
    Engine::Text* _timerText = nullptr;
    Asset<Sprite> _lifeSprite;

    std::vector<CustomSalePack*> _packs;
    std::optional<WindowParam> _currentParam;
    bool _isInitialized = false;
    bool _canShow = false;
    RoutineHandle _showRoutine;
    RoutineHandle _countDown;

    Inject<PremiumMarket> _premiumMarket;
    Inject<NetworkManager> _networkManager;
    Inject<SaleManager> _saleManager;
    Inject<CustomSalePack::Factory> _packFactory;
    Inject<AsyncManager> _asyncManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<MenuWindowManager> _menuWindowManager;
    InjectStep _subConstruct{this, &SaleCustomWindow::SubConstruct};
};

}  // namespace Game
