/*
 * Sells one product of an ordinary timed sale from a menu window. The show arguments carry the
 * sale and the product; both are copied into the window, and the texts, slots and price are
 * written from the copies before the base class shows it. A click on the buy button locks it and
 * hands the product to the premium market, whose callbacks unlock it again with a result dialog.
 * Closing goes through the shared refusal helper, which may ask the player first.
 */
#include "ui/menu/sale/sale_window.h"

#include "analytics/game_analytics.h"
#include "content/network/network_manager.h"
#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "shop/premium_market.h"
#include "shop/sales/sale_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/sale/sale_contents.h"
#include "ui/menu/shop/shop_purchase.h"

namespace Game {

const ComponentType<SaleWindow> saleWindowType;

void SaleWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("HeaderText", _headerText);
    fields("CoinsCount", _coinsCount);
    fields("BuyPrice", _buyPrice);
    fields("DiscountValue", _discountValue);
    fields("ItemSlotSettings", _itemSlotSettings);
    fields("BuyButton", _buyButton);
    fields("LifeSprite", _lifeSprite);
    fields("ItemsContainer", _itemsContainer);
}

// Uses the injected window manager, so it has to run as an inject step after that member is
// filled.
void SaleWindow::SubConstruct() {
    _menuWindowManager->RegisterWindow(*this);
}

void SaleWindow::Initialize() {
    BaseWindow::Initialize();
    _buyButton->onClick.Add(this, &SaleWindow::OnBuyButton);
}

void SaleWindow::Dispose() {
    _buyButton->onClick.Remove(this);
    BaseWindow::Dispose();
}

void SaleWindow::ShowWindow(const WindowArgs& args) {
    const auto* param = args.empty() ? nullptr : std::any_cast<WindowParam>(&args[0]);
    // The pointer form of `any_cast` gives null for an argument of another type instead of
    // throwing. A refused showing returns before the members are written, so the state of an
    // earlier one stays.
    if (param == nullptr || !param->Sale || param->Sale->IsCustomSale) {
        // The manager has queued this showing already; the window gives its turn back once the show call is over.
        Tweens::DelayedCall(this, 0, [this] { _menuWindowManager->Hide(*this); }).SetRealTime();
        return;
    }
    _currentParam = *param;
    // Set together with `_currentParam`, which lets `Localize` test only the param and still read
    // the product.
    _saleProduct = param->Product;
    UpdateItem();
    Localize();
    BaseWindow::ShowWindow(args);
}

void SaleWindow::UpdateItem() {
    if (!_saleProduct) {
        _buyButton->Object().SetActive(false);
        return;
    }
    _coinsCount->SetText(FormatHelper::FormatCoins(_saleProduct->Coins));
    // The parent goes with the number, so a product with 0 coins shows no coins block at all.
    _coinsCount->Object().GetParent()->SetActive(_saleProduct->Coins > 0);
    // The slots follow in `Localize`, which the show runs next, as their times are words of the language.
    _buyPrice->SetText(_saleProduct->PriceTitle);
    _buyButton->Object().SetActive(true);
}

void SaleWindow::SetItems() {
    // Reads `_saleProduct` unchecked: call it only once a product is set.
    _filledSlots = FillSaleSlots(_itemSlotSettings, *_saleProduct,
                                 {.LifeSprite = _lifeSprite,
                                  .Texts = *_localizationSystem,
                                  .Boosters = *_boosterManager,
                                  .Bonuses = *_bonusManager});
    // Counts the active children, so it must follow the filling: three shown slots give three
    // rows, four give two.
    FitItemsGrid(*_itemsContainer);
}

void SaleWindow::Localize() {
    BaseWindow::Localize();
    // Before the first accepted showing there is neither sale nor product to write.
    if (!_currentParam) {
        return;
    }
    ShowSaleTitle(*_headerText, *_currentParam->Sale, *_localizationSystem);
    _buyPrice->SetText(_saleProduct->PriceTitle);
    _discountValue->SetText(SaleDiscountText(_saleProduct->Discount));
    // The lives and the unlimited boosters read their times in the language.
    SetItems();
}

void SaleWindow::OnBuyButton() {
    _buyButton->SetInteractable(false);
    // Read once, so that the branch taken and the error dialog below agree about the network.
    const bool online = _networkManager->IsNetworkAvailability();
    if (online && _saleProduct && _currentParam && _currentParam->Sale) {
        _gameAnalyticsGroup->ClickBuyButton(_saleProduct->Id, _currentParam->Sale->Name, "window");
        // The answer may come after the window is gone; the callbacks then do nothing.
        const Weak<SaleWindow> self(this);
        _premiumMarket->PurchaseProduct(
            FlightStartOf(*_buyButton), _currentParam->Sale, *_saleProduct, PurchasePlacement::Window,
            [self] {
                if (SaleWindow* window = self.Get()) {
                    window->OnPurchased();
                }
            },
            [self](BuyRequestFailureReason reason) {
                if (SaleWindow* window = self.Get()) {
                    window->OnPurchaseFailed(reason);
                }
            });
        return;
    }
    ShowSalePurchaseError(*_windowManager, online);
    HideShopWindows(*_windowManager);
    _buyButton->SetInteractable(true);
}

void SaleWindow::OnPurchased() {
    ShowPurchaseSuccess(*_windowManager);
    HideShopWindows(*_windowManager);
    _buyButton->SetInteractable(true);
}

// The shop windows are not hidden here, unlike after a success, and the unlocked button allows
// another try.
void SaleWindow::OnPurchaseFailed(BuyRequestFailureReason reason) {
    ShowPurchaseFailure(*_windowManager, reason);
    _buyButton->SetInteractable(true);
}

void SaleWindow::OnCloseClick() {
    const SaleV2* sale = _currentParam ? _currentParam->Sale.get() : nullptr;
    // The player may answer the dialog later, hence the weak pointer. The raw `sale` is needed
    // only during this call.
    CloseOrConfirmRefusal(*_windowManager, *_saleManager, sale, [self = Weak<SaleWindow>(this)] {
        if (SaleWindow* window = self.Get()) {
            // Named with its class, as the virtual call would come back to this override and ask
            // again.
            window->BaseWindow::OnCloseClick();
        }
    });
}

}  // namespace Game
