/*
 * Shows one coin product of the shop and buys it. The item is built without a product and shows as
 * not available until `Reinitialize` gives it one. From then on signals about language, purchases,
 * the market and the network redraw it through `UpdateItem`. A purchase locks the button, and its
 * callbacks report the result, hide the shop windows and unlock the button if the item still
 * exists.
 */
#include "ui/menu/shop/premium_market_item.h"

#include "analytics/game_analytics_group.h"
#include "content/network/network_manager.h"
#include "content/network/network_signals.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/platform/game_platform_helper.h"
#include "core/timing/format_helper.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_market.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/menu/shop/shop_purchase.h"

namespace Game {

const ComponentType<PremiumMarketItem> premiumMarketItemType;

void PremiumMarketItem::Describe(Fields& fields) {
    fields("CoinsCount", _coinsCount);
    fields("PriceText", _priceText);
    fields("BuyButton", _buyButton);
    fields("NoAdsBanner", _noAdsBanner);
    fields("NotAvailableObject", _notAvailableObject);
}

void PremiumMarketItem::Construct() {
    _buyButton->onClick.Add(this, &PremiumMarketItem::OnBuyButton);
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    // Starts transparent, the same state that `Despawned` restores.
    _canvasGroup->SetAlpha(0);
    // Any of these signals may arrive before a product is set, which `UpdateItem` allows for.
    _signalBus->Subscribe<LocalizationChangedSignal>(this, &PremiumMarketItem::UpdateItem);
    _signalBus->Subscribe<PremiumMarketIAPPurchaseSignal>(this, &PremiumMarketItem::UpdateItem);
    _signalBus->Subscribe<PremiumMarketInitializedSignal>(this, &PremiumMarketItem::UpdateItem);
    _signalBus->Subscribe<NetworkStatusChangedSignal>(this, &PremiumMarketItem::UpdateItem);
    // Shows the not available state at once, without waiting for a signal.
    UpdateItem();
}

void PremiumMarketItem::Dispose() {
    _buyButton->onClick.Remove(this);
    // Covers all four subscriptions of `Construct`; a signal sent later must not reach a disposed
    // item.
    _signalBus->UnsubscribeAll(this);
}

void PremiumMarketItem::Reinitialize(PremiumProduct product, SceneObject* parent) {
    // Has to be stored before `UpdateItem`, which draws from it.
    _product = std::move(product);
    Object().SetParent(parent, KeepPlace::Local);
    // A purchase of the item's former product may still be running; this one has not started.
    _buyButton->SetInteractable(true);
    UpdateItem();
}

void PremiumMarketItem::Despawned() {
    _canvasGroup->SetAlpha(0);
}

void PremiumMarketItem::UpdateItem() {
    const bool isAvailable = _product.has_value();
    if (isAvailable) {
        // Looked up again at each redraw and again for the purchase, so both take the record from
        // the same source.
        const PremiumProduct& product = MarketRecordOf(*_premiumMarket, *_product);
        _coinsCount->SetText(FormatHelper::FormatCoins(product.Coins));
        // An empty price shows as "###" rather than as a blank button.
        _priceText->SetText(product.PriceTitle.empty() ? "###" : product.PriceTitle);
    }
    _notAvailableObject->SetActive(!isAvailable);
    _buyButton->Object().SetActive(isAvailable);
    // Shown only with a product, to a player not marked as paying, and not on desktop.
    _noAdsBanner->SetActive(isAvailable && !_saveManager->GetActiveStorage().GetIsPayUser() &&
                            !GamePlatformHelper::IsDesktopPlatform());
}

void PremiumMarketItem::OnBuyButton() {
    _buyButton->SetInteractable(false);
    // Both cases end here, before `_product` is read below.
    if (!_networkManager->IsNetworkAvailability() || !_product) {
        ShowPurchaseError(*_windowManager, "ui.common.error.network");
        OnPurchaseEnded();
        return;
    }
    _analyticsSystems->ClickBuyButton(_product->Id, "", "shop");
    const Weak<PremiumMarketItem> self = this;
    WindowManager* windowManager = &*_windowManager;
    // Shared by both callbacks and holding the item weakly, as the item may be destroyed while the
    // purchase runs.
    const auto ended = [self] {
        if (PremiumMarketItem* item = self.Get()) {
            item->_buyButton->SetInteractable(true);
        }
    };
    // The callbacks reach the dialogs through the manager's pointer, so the player gets the result
    // even without the item.
    _premiumMarket->PurchaseProduct(
        FlightStartOf(*_buyButton), MarketRecordOf(*_premiumMarket, *_product),
        [windowManager, ended] {
            ShowPurchaseSuccess(*windowManager);
            HideShopWindows(*windowManager);
            ended();
        },
        [windowManager, ended](BuyRequestFailureReason reason) {
            Log::TraceWarning(GameLogTag::PremiumMarket, "FailureReason: " + EnumName(reason));
            ShowPurchaseFailure(*windowManager, reason);
            HideShopWindows(*windowManager);
            ended();
        });
}

// The end of an attempt that never reached the market; the callbacks above do the same through
// `ended`.
void PremiumMarketItem::OnPurchaseEnded() {
    HideShopWindows(*_windowManager);
    _buyButton->SetInteractable(true);
}

}  // namespace Game
