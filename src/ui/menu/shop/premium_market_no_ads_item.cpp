/*
 * Adapts the bundle view to a sale: the first product of the sale becomes the displayed product,
 * while the sale itself is kept for the purchase. Reinitialize passes that product to the base
 * class, whose refresh comes back to the UpdateItem here. A click runs through the base class's
 * Buy, with a starter that names the sale as well as the product.
 */
#include "ui/menu/shop/premium_market_no_ads_item.h"

#include "analytics/game_analytics_group.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/timing/format_helper.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/menu/shop/no_ads_offer.h"

namespace Game {

const ComponentType<PremiumMarketNoAdsItem> premiumMarketNoAdsItemType;

void PremiumMarketNoAdsItem::Describe(Fields& fields) {
    PremiumMarketItemPack::Describe(fields);
    fields("DiscountText", _discountText);
    fields("CoinsContainerCount", _coinsContainerCount);
    fields("BonusesContainer", _bonusesContainer);
    fields("CoinsContainer", _coinsContainer);
}

void PremiumMarketNoAdsItem::Reinitialize(std::shared_ptr<SaleV2> sale, SceneObject* parent) {
    // The sale is stored before the base call, which refreshes the view. A null sale and a sale
    // without products both become an empty optional, so the view shows as not available.
    _sale = std::move(sale);
    const bool hasProduct = _sale && !_sale->Products.empty();
    PremiumMarketItemPack::Reinitialize(
        hasProduct ? std::optional<PremiumProduct>(_sale->Products.front()) : std::nullopt, parent);
}

void PremiumMarketNoAdsItem::UpdateItem() {
    if (_product) {
        // Both counts are written at each update, since the choice between the two containers is
        // made only further down.
        for (Text* coins : {_coinsCount, _coinsContainerCount}) {
            coins->SetText(FormatHelper::FormatCoins(_product->Coins));
            coins->Object().GetParent()->SetActive(_product->Coins > 0);
        }
        SetLifes();
        SetItems();
        const bool coinsOnly = IsCoinsOnly(*_product);
        // Exactly one of the two containers is active after these lines, whatever the view showed
        // for its former product.
        _coinsContainer->SetActive(coinsOnly);
        _bonusesContainer->SetActive(!coinsOnly);
        _buyPrice->SetText(_product->PriceTitle);
        _discountText->SetText(Format("-{0}%", _product->Discount));
        // A discount of 30 reads "-30%". For 0 the text is still written, but its parent is
        // hidden.
        _discountText->Object().GetParent()->SetActive(_product->Discount > 0);
    }
    const bool hasProduct = _product.has_value();
    _notAvailableObject->SetActive(!hasProduct);
    _buyButton->Object().SetActive(hasProduct);
    _packName->Object().GetParent()->SetActive(hasProduct);
}

void PremiumMarketNoAdsItem::SetLifes() {
    // The product is read without a test, so callers must have checked it, as UpdateItem does.
    Log::TraceFormat(GameLogTag::Sale, "{0}, EnergyHours: {1}", "SetLifes", _product->EnergyHours);
    _lifesCount->SetText(
        NoAdsLivesText(*_localizationSystem, _product->EnergyHours, _dayLocalizationKey, _hourLocalizationKey));
    _lifesCount->Object().GetParent()->SetActive(_product->EnergyHours > 0);
}

void PremiumMarketNoAdsItem::OnBuyButton() {
    Buy(
        [this](Vector3 position, PremiumMarket::SuccessCallback success, PremiumMarket::FailureCallback failure) {
            // The sale is read again at the click, so what is bought is its first product at that
            // moment. The click is reported under the sale's name, just before the purchase
            // starts.
            if (!_sale || _sale->Products.empty()) {
                return false;
            }
            const Sale& product = _sale->Products.front();
            _gameAnalyticsGroup->ClickBuyButton(product.Id, _sale->Name, "shop");
            _premiumMarket->PurchaseProduct(position, _sale, product, PurchasePlacement::Shop, std::move(success),
                                            std::move(failure));
            return true;
        },
        GameLogTag::Behaviour, LogType::Log, "PremiumMarket: FailureReason: ");
}

}  // namespace Game
