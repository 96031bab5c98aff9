/*
 * Shows one product of a sale and buys it as part of that sale. The product is kept twice: the
 * base class holds it for display, and the Sale record here supplies the discount and goes to the
 * market on a purchase. Besides the signals of the base class, an update of the sale manager
 * refreshes the view.
 */
#include "ui/menu/shop/premium_market_sale_item.h"

#include "analytics/game_analytics_group.h"
#include "core/logging/log.h"
#include "core/timing/format_helper.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/sales/sale_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

const ComponentType<PremiumMarketSaleItem> premiumMarketSaleItemType;

void PremiumMarketSaleItem::Describe(Fields& fields) {
    PremiumMarketItemPack::Describe(fields);
    fields("DiscountText", _discountText);
}

void PremiumMarketSaleItem::Construct() {
    PremiumMarketItemPack::Construct();
    // The base Construct comes first and binds the common signals. This extra one is dropped by
    // the base Dispose, which unsubscribes the view from everything.
    _signalBus->Subscribe<SaleManagerUpdatedSignal>(this, &PremiumMarketSaleItem::UpdateItem);
}

void PremiumMarketSaleItem::Reinitialize(std::shared_ptr<SaleV2> sale, Sale product, SceneObject* parent) {
    // Both members are set before the base call, because that call runs UpdateItem, which reads
    // them.
    _sale = std::move(sale);
    _saleProduct = std::move(product);
    PremiumMarketItemPack::Reinitialize(*_saleProduct, parent);
}

void PremiumMarketSaleItem::UpdateItem() {
    if (_product) {
        SetBanner();
        // A pooled view keeps no name of the sale that it showed before.
        _packName->SetText(_sale && _sale->CustomSaleSettings ? _sale->CustomSaleSettings->Name : std::string());
        _coinsCount->SetText(FormatHelper::FormatCoins(_product->Coins));
        _coinsCount->Object().GetParent()->SetActive(_product->Coins > 0);
        SetLifes();
        SetItems();
        _buyPrice->SetText(_product->PriceTitle);
        // The discount comes from the Sale record, with 0 when there is none. A value of 25 gives
        // "-25%", while 0 hides the badge through its parent.
        const int discount = _saleProduct ? _saleProduct->Discount : 0;
        _discountText->SetText(Format("-{0}%", discount));
        _discountText->Object().GetParent()->SetActive(discount > 0);
    }
    const bool hasProduct = _product.has_value();
    _notAvailableObject->SetActive(!hasProduct);
    _capImage->Object().SetActive(hasProduct);
    _packName->Object().GetParent()->SetActive(hasProduct);
    _buyButton->Object().SetActive(hasProduct);
    ShowNoAdsBanner(true);
}

void PremiumMarketSaleItem::OnBuyButton() {
    Buy(
        [this](Vector3 position, PremiumMarket::SuccessCallback success, PremiumMarket::FailureCallback failure) {
            // All three are needed: the report and the purchase read the sale and its product, and
            // an empty displayed product means that the view offers nothing.
            if (!_product || !_saleProduct || !_sale) {
                return false;
            }
            _gameAnalyticsGroup->ClickBuyButton(_saleProduct->Id, _sale->Name, "shop");
            _premiumMarket->PurchaseProduct(position, _sale, *_saleProduct, PurchasePlacement::Shop, std::move(success),
                                            std::move(failure));
            return true;
        },
        GameLogTag::PremiumMarket, LogType::Warning, "FailureReason: ");
}

}  // namespace Game
