/*
 * Fills a bundle view from its product and carries its purchase from the click to the result
 * window. Reinitialize stores a product and calls UpdateItem, which market, language and network
 * signals call again later, so a refresh has to work from the stored product alone. UpdateItem,
 * SetLifes and OnBuyButton are virtual: derived views change what is shown and what is bought,
 * while Buy keeps the shared steps around the purchase. Without a product the view shows its
 * not-available object in place of the picture, the name and the button.
 */
#include "ui/menu/shop/premium_market_item_pack.h"

#include <algorithm>

#include "analytics/game_analytics_group.h"
#include "content/network/network_manager.h"
#include "content/network/network_signals.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/platform/game_platform_helper.h"
#include "core/timing/format_helper.h"
#include "engine/assets/content_check.h"
#include "engine/data/enum.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/menu/shop/shop_purchase.h"

namespace Game {

const ComponentType<PremiumMarketItemPack> premiumMarketItemPackType;

const ContentCheck<PremiumMarketItemPack> premiumMarketItemPackCheck([](const PremiumMarketItemPack& pack) {
    const auto& caps = pack.CapImages();
    // An all_of over an empty list is true, so emptiness is tested apart. SetCapImage falls back
    // on the first entry and needs one.
    if (caps.empty() || !std::ranges::all_of(caps, &PremiumMarketItemPack::CapImageSettings::IsValid)) {
        throw FieldError("CapImageSettings", "every cap picture needs its sprite and its name");
    }
    const auto& slots = pack.Slots();
    if (slots.empty() || !std::ranges::all_of(slots, &ItemSlotSettings::IsValid)) {
        throw FieldError("ItemSlotSettings", "every slot needs its icon, its object and its text");
    }
});

void PremiumMarketItemPack::CapImageSettings::Describe(Fields& fields) {
    fields("Sprite", Sprite);
    fields("SpriteName", SpriteName);
}

void PremiumMarketItemPack::Describe(Fields& fields) {
    fields("CapImage", _capImage);
    fields("CapImageSettings", _capImageSettings);
    fields("ItemsContainer", _itemsContainer);
    fields("PackName", _packName);
    fields("CoinsCount", _coinsCount);
    fields("LifesCount", _lifesCount);
    fields("BuyPrice", _buyPrice);
    fields("ItemSlotSettings", _itemSlotSettings);
    fields("BuyButton", _buyButton);
    fields("NoAdsBanner", _noAdsBanner);
    fields("BestDealBanner", _bestDealBanner);
    fields("PlayersChoiceBanner", _playersChoiceBanner);
    fields("NotAvailableObject", _notAvailableObject);
    fields("PackNameLocalizationKey", _packNameLocalizationKey);
    fields("DayLocalizationKey", _dayLocalizationKey);
    fields("HourLocalizationKey", _hourLocalizationKey);
}

void PremiumMarketItemPack::Construct() {
    // Whatever the content left active is switched off here, until an update decides what to show.
    for (SceneObject* banner : {_noAdsBanner, _bestDealBanner, _playersChoiceBanner, _notAvailableObject}) {
        if (banner) {
            banner->SetActive(false);
        }
    }
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
    // The click and the signals are bound through pointers to virtual methods, so a derived view's
    // OnBuyButton and UpdateItem run without being bound again.
    _buyButton->onClick.Add(this, &PremiumMarketItemPack::OnBuyButton);
    SubscribeUpdates();
}

void PremiumMarketItemPack::SubscribeUpdates() {
    _signalBus->Subscribe<LocalizationChangedSignal>(this, &PremiumMarketItemPack::UpdateItem);
    _signalBus->Subscribe<PremiumMarketIAPPurchaseSignal>(this, &PremiumMarketItemPack::UpdateItem);
    _signalBus->Subscribe<PremiumMarketInitializedSignal>(this, &PremiumMarketItemPack::UpdateItem);
    _signalBus->Subscribe<NetworkStatusChangedSignal>(this, &PremiumMarketItemPack::UpdateItem);
}

void PremiumMarketItemPack::Dispose() {
    _buyButton->onClick.Remove(this);
    // This drops the view's subscriptions together, including the one that PremiumMarketSaleItem
    // adds in its Construct, so that class needs no Dispose of its own.
    _signalBus->UnsubscribeAll(this);
}

void PremiumMarketItemPack::Reinitialize(std::optional<PremiumProduct> product, SceneObject* parent) {
    // The product is set before UpdateItem, which reads it. Derived views likewise store their
    // sale before calling this method, since the UpdateItem below is their override.
    _product = std::move(product);
    Object().SetParent(parent, KeepPlace::Local);
    // A purchase of the view's former product may still be running; this one has not started.
    _buyButton->SetInteractable(true);
    UpdateItem();
}

void PremiumMarketItemPack::Despawned() {
    // Only the alpha changes. The product and the subscriptions stay, so a waiting view still
    // follows the signals until Reinitialize gives it something new.
    _canvasGroup->SetAlpha(0);
}

void PremiumMarketItemPack::UpdateItem() {
    // The stored product is first replaced by the market's record of it, because the steps after
    // that read the coins, the label and the price from it. With no product the texts keep their
    // last values and only the visibility changes.
    if (_product) {
        *_product = MarketRecordOf(*_premiumMarket, *_product);
        SetCapImage();
        SetBanner();
        _packName->SetText(_localizationSystem->_(_packNameLocalizationKey + _product->Id));
        _coinsCount->SetText(FormatHelper::FormatCoins(_product->Coins));
        // Zero coins hide the text's parent, not just the text, so whatever else sits under that
        // parent goes too.
        _coinsCount->Object().GetParent()->SetActive(_product->Coins > 0);
        SetLifes();
        SetItems();
        _buyPrice->SetText(_product->PriceTitle);
    }
    const bool hasProduct = _product.has_value();
    _notAvailableObject->SetActive(!hasProduct);
    _capImage->Object().SetActive(hasProduct);
    _packName->Object().GetParent()->SetActive(hasProduct);
    _buyButton->Object().SetActive(hasProduct);
    ShowNoAdsBanner(false);
}

void PremiumMarketItemPack::ShowNoAdsBanner(bool onDesktop) {
    // For a player who has never paid, on a desktop, the plain pack passes false and hides the
    // banner, while the sale item passes true and shows it.
    _noAdsBanner->SetActive(_product && !_saveManager->GetActiveStorage().GetIsPayUser() &&
                            (onDesktop || !GamePlatformHelper::IsDesktopPlatform()));
}

void PremiumMarketItemPack::SetCapImage() {
    // Without this return, the fallback below would call front() on an empty vector.
    if (_capImageSettings.empty()) {
        Log::TraceError(GameLogTag::Behaviour, "PremiumMarketItemPack: Empty cap image for product: " + _product->Id);
        return;
    }
    const auto found = std::ranges::find(_capImageSettings, _product->Sprite, &CapImageSettings::SpriteName);
    // An unknown sprite name is traced, yet the view still gets a picture: that of the first
    // entry.
    if (found == _capImageSettings.end()) {
        Log::TraceError(GameLogTag::Behaviour,
                        "PremiumMarketItemPack: Can't find cap image for product: " + _product->Id);
    }
    _capImage->SetSprite(found != _capImageSettings.end() ? found->Sprite : _capImageSettings.front().Sprite);
}

void PremiumMarketItemPack::SetBanner() {
    // A pooled view keeps no banner of the product that it showed before.
    const bool isPlayersChoice = _product->Label.find("players_choice") != std::string::npos;
    // The labels are searched as substrings and players_choice wins, so a label that holds both
    // names shows one banner, not two.
    _playersChoiceBanner->SetActive(isPlayersChoice);
    _bestDealBanner->SetActive(!isPlayersChoice && _product->Label.find("best_deal") != std::string::npos);
}

std::string PremiumMarketItemPack::LivesText() const {
    const int hours = _product->EnergyHours;
    // Exactly 24 hours still reads as hours. Above that the division drops the rest: 72 hours give
    // 3 days, and 36 give 1. The same number goes to the localization, which picks the counted
    // form by it.
    if (hours > 24) {
        return Format("{0} {1}", hours / 24, _localizationSystem->_(hours / 24, _dayLocalizationKey));
    }
    return Format("{0} {1}", hours, _localizationSystem->_(hours, _hourLocalizationKey));
}

void PremiumMarketItemPack::SetLifes() {
    _lifesCount->SetText(LivesText());
    _lifesCount->Object().GetParent()->SetActive(_product->EnergyHours > 0);
}

void PremiumMarketItemPack::SetItems() {
    // The slots are filled first, so that the grid is fitted to what this product shows.
    FillItemSlots(_itemSlotSettings, *_product, *_boosterManager, *_bonusManager);
    FitItemsAtContainer();
}

void PremiumMarketItemPack::FitItemsAtContainer() {
    FitItemsGrid(*_itemsContainer);
}

void PremiumMarketItemPack::Localize() {
    if (_product) {
        _buyPrice->SetText(_product->PriceTitle);
        SetLifes();
    }
}

void PremiumMarketItemPack::OnBuyButton() {
    Buy(
        [this](Vector3 position, PremiumMarket::SuccessCallback success, PremiumMarket::FailureCallback failure) {
            // Buy calls this lambda before it returns, so the captured view is still alive. A
            // false makes Buy show the error and end the attempt.
            if (!_product) {
                return false;
            }
            _gameAnalyticsGroup->ClickBuyButton(_product->Id, "", "shop");
            _premiumMarket->PurchaseProduct(position, MarketRecordOf(*_premiumMarket, *_product), std::move(success),
                                            std::move(failure));
            return true;
        },
        GameLogTag::Behaviour, LogType::Log, "PremiumMarket: FailureReason: ");
}

void PremiumMarketItemPack::Buy(const PurchaseStart& start, int failureTag, Tvn::LogType failureType,
                                std::string_view failurePrefix) {
    // Blocked first, so that a second click cannot start another purchase while this one runs. The
    // button comes back through the ended lambda, which each path below calls.
    _buyButton->SetInteractable(false);
    // The market may answer after the shop has rebuilt and given this view another product, or none.
    const Weak<PremiumMarketItemPack> self = this;
    // Held apart from the view, so that the result window can be shown and the shop closed even
    // when the view is gone.
    WindowManager* windowManager = &*_windowManager;
    const auto ended = [self, windowManager] {
        HideShopWindows(*windowManager);
        if (PremiumMarketItemPack* pack = self.Get()) {
            pack->_buyButton->SetInteractable(true);
        }
    };
    if (!_networkManager->IsNetworkAvailability()) {
        ShowPurchaseError(*_windowManager, "ui.common.error.network");
        ended();
        return;
    }
    const bool started = start(
        FlightStartOf(*_buyButton),
        [windowManager, ended] {
            ShowPurchaseSuccess(*windowManager);
            ended();
        },
        [windowManager, ended, failureTag, failureType,
         prefix = std::string(failurePrefix)](BuyRequestFailureReason reason) {
            // The prefix was copied into a string of the callback's own, because the caller's
            // characters may not last until the market answers.
            Log::Trace(failureTag, failureType, prefix + EnumName(reason));
            ShowPurchaseFailure(*windowManager, reason);
            ended();
        });
    // The starters of the three pack classes return false before they hand the callbacks on, so
    // nothing else will call ended for this attempt.
    if (!started) {
        ShowPurchaseError(*_windowManager, "ui.common.error.unknown");
        ended();
    }
}

}  // namespace Game
