/*
 * Shows the no-ads offer and sells it. A showing starts a routine that waits for initialization,
 * keeps the arguments, fills the window and only then lets the base class show it. What is
 * displayed comes from an offer built from the remote settings at that moment, while the purchase
 * uses the sale and product of the arguments. Every end of a purchase attempt that still finds the
 * window goes through `CloseWindow`, which also unlocks the buy button.
 */
#include "ui/menu/shop/no_ads_window.h"

#include <algorithm>

#include "analytics/analytics_enums.h"
#include "analytics/game_analytics_group.h"
#include "content/network/network_manager.h"
#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/timing/format_helper.h"
#include "engine/assets/content_check.h"
#include "engine/async/waits.h"
#include "engine/data/enum.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/menu/shop/no_ads_offer.h"
#include "ui/menu/shop/shop_purchase.h"

namespace Game {

const ComponentType<NoAdsWindow> noAdsWindowType;

// `FillItemSlots` follows the three pointers of a slot without checking them, so a window with an
// incomplete slot is rejected here, and so is one with no slots.
const ContentCheck<NoAdsWindow> noAdsWindowCheck([](const NoAdsWindow& window) {
    const auto& slots = window.Slots();
    if (slots.empty() || !std::ranges::all_of(slots, &ItemSlotSettings::IsValid)) {
        throw FieldError("ItemSlotSettings", "every slot needs its icon, its object and its text");
    }
});

void NoAdsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("ItemsContainer", _itemsContainer);
    fields("BonusesContainer", _bonusesContainer);
    fields("CoinsContainer", _coinsContainer);
    fields("CoinsCount", _coinsCount);
    fields("LifeCount", _lifeCount);
    fields("Discount", _discount);
    fields("BuyPrice", _buyPrice);
    fields("ItemSlotSettings", _itemSlotSettings);
    fields("BuyButton", _buyButton);
    fields("DayLocalizationKey", _dayLocalizationKey);
    fields("HourLocalizationKey", _hourLocalizationKey);
}

void NoAdsWindow::Initialize() {
    BaseWindow::Initialize();
    _buyButton->onClick.Add(this, &NoAdsWindow::OnBuyButton);
    // Releases a showing that waits in `ShowAfterInitialization`, so it stays last, after the
    // button has its handler.
    _isInitialize = true;
}

void NoAdsWindow::Dispose() {
    BaseWindow::Dispose();
    _buyButton->onClick.Remove(this);
}

void NoAdsWindow::ShowWindow(const WindowArgs& args) {
    // The routine may still be waiting when this returns; the lines below do not depend on it.
    _asyncManager->StartRoutine(ShowAfterInitialization(args).EndsWith(this));
    // Seen at the request, even when the player closes it at once.
    _saveManager->GetActiveStorage().SetNoAdsWindowLastShowTime(_timeManager->GetTotalSeconds());
    _saveManager->Save();
}

// Takes the arguments by value, because the caller's reference may be gone by the time the wait
// ends. `param` points into this copy.
Routine NoAdsWindow::ShowAfterInitialization(WindowArgs args) {
    co_await Until{[this] { return _isInitialize; }};
    const WindowParam* param = args.empty() ? nullptr : std::any_cast<WindowParam>(&args[0]);
    // Without a usable argument the window still opens, and a click on the button then ends in the
    // unknown error.
    _currentParam = param ? std::optional(*param) : std::nullopt;
    UpdateItem();
    _gameAnalyticsGroup->NoAdsOffer(ENoAdsOfferStatus::Opened);
    BaseWindow::ShowWindow(args);
}

void NoAdsWindow::UpdateItem() {
    // Built for this call alone and released at its end, so the product is copied out of it.
    const std::shared_ptr<SaleV2> offer = BuildNoAdsOffer(*_remoteSettingsManager);
    if (!offer || offer->Products.empty()) {
        // Clearing the product keeps `Localize` from writing the lives of an earlier offer.
        _product.reset();
        _buyButton->Object().SetActive(false);
        return;
    }
    _product = offer->Products.front();
    for (Text* coins : _coinsCount) {
        coins->SetText(FormatHelper::FormatCoins(_product->Coins));
        coins->Object().GetParent()->SetActive(_product->Coins > 0);
    }
    // This and `SetItems` read `_product` unchecked, so they come after it is set.
    SetLife();
    SetItems();
    _buyPrice->SetText(_product->PriceTitle);
    _discount->SetText(Format("-{0}%", _product->Discount));
    // A discount of 30 reads "-30%"; with 0 the whole badge, its parent, is hidden.
    _discount->Object().GetParent()->SetActive(_product->Discount > 0);
    _buyButton->Object().SetActive(true);
}

void NoAdsWindow::Localize() {
    BaseWindow::Localize();
    // The language may be applied while no product is set, and `SetLife` needs one.
    if (_product) {
        SetLife();
    }
}

void NoAdsWindow::SetLife() {
    _lifeCount->SetText(
        NoAdsLivesText(*_localizationSystem, _product->EnergyHours, _dayLocalizationKey, _hourLocalizationKey));
    // With 0 hours the line is still written, but its parent is hidden.
    _lifeCount->Object().GetParent()->SetActive(_product->EnergyHours > 0);
}

void NoAdsWindow::SetItems() {
    const bool coinsOnly = IsCoinsOnly(*_product);
    _coinsContainer->SetActive(coinsOnly);
    _bonusesContainer->SetActive(!coinsOnly);
    // The slots keep their former content here, out of sight in the hidden bonuses container.
    if (coinsOnly) {
        return;
    }
    FillItemSlots(_itemSlotSettings, *_product, *_boosterManager, *_bonusManager);
    // Comes after the filling, which decides the slots that are active. If no sub-product had an
    // icon, the empty container is hidden.
    _itemsContainer->SetActive(CountActiveChildren(*_itemsContainer) > 0);
}

void NoAdsWindow::OnBuyButton() {
    // Locked until `CloseWindow`, so a second click cannot start another purchase meanwhile.
    _buyButton->SetInteractable(false);
    if (!_networkManager->IsNetworkAvailability()) {
        ShowPurchaseError(*_windowManager, "ui.common.error.network");
        CloseWindow();
        return;
    }
    if (!_currentParam || !_currentParam->Sale) {
        ShowPurchaseError(*_windowManager, "ui.common.error.unknown");
        CloseWindow();
        return;
    }
    _gameAnalyticsGroup->ClickBuyButton(_currentParam->Product.Id, _currentParam->Sale->Name, "window");
    const Weak<NoAdsWindow> self = this;
    // Taken out of the window so that the result dialog shows even when the window is gone. The
    // manager itself must outlive the purchase.
    WindowManager* windowManager = &*_windowManager;
    _premiumMarket->PurchaseProduct(
        FlightStartOf(*_buyButton), _currentParam->Sale, _currentParam->Product, PurchasePlacement::Window,
        [self, windowManager] {
            ShowPurchaseSuccess(*windowManager);
            // Only the closing needs the window.
            if (NoAdsWindow* window = self.Get()) {
                window->CloseWindow();
            }
        },
        [self, windowManager](BuyRequestFailureReason reason) {
            Log::Trace(GameLogTag::Behaviour, "PremiumMarket: FailureReason: " + EnumName(reason));
            ShowPurchaseFailure(*windowManager, reason);
            if (NoAdsWindow* window = self.Get()) {
                window->CloseWindow();
            }
        });
}

void NoAdsWindow::CloseWindow() {
    OnCloseClick();
    // The same window can be shown again, and its button must work then.
    _buyButton->SetInteractable(true);
}

}  // namespace Game
