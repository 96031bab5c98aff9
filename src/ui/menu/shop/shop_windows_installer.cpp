/*
 * Binds four item pools and three windows into the container, each from its own template. The
 * templates have default names and are also described as fields. The pools are shared: the short
 * shop and the full one inject the same four, so an item that one window gives back can serve the
 * other. The windows are all bound to the global canvas, and the order of the two shop bindings
 * matters.
 */
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/shop/premium_market_window.h"
#include "ui/menu/shop/purchase_result_window.h"

namespace Game {

/// The shop, its full list and the purchase result, windows of the whole run, with the pools of the shop's items,
/// which wait under the installer out of sight.
class ShopWindowsInstaller final : public Installer {
public:
    Asset<Template> PremiumMarketWindowTemplate{"windows/shop"};
    Asset<Template> PremiumMarketFullWindowTemplate{"windows/shop_full"};
    Asset<Template> PurchaseResultWindowTemplate{"windows/purchase_result"};
    Asset<Template> ItemTemplate{"windows/shop_coins"};
    Asset<Template> PackTemplate{"windows/shop_pack"};
    Asset<Template> NoAdsItemTemplate{"windows/shop_no_ads"};
    Asset<Template> SaleItemTemplate{"windows/shop_sale"};

    // The names given here differ from the members, which end in Template; content that sets a
    // template has to use the names given here.
    void Describe(Fields& fields) override {
        fields("PremiumMarketWindow", PremiumMarketWindowTemplate);
        fields("PremiumMarketFullWindow", PremiumMarketFullWindowTemplate);
        fields("PurchaseResultWindow", PurchaseResultWindowTemplate);
        fields("Item", ItemTemplate);
        fields("Pack", PackTemplate);
        fields("NoAdsItem", NoAdsItemTemplate);
        fields("SaleItem", SaleItemTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        // Five coin packs are more than the three that the short shop shows at once. The full shop
        // lists the whole catalogue and may need more, so this is a starting size and not a count
        // to rely on.
        container.Bind<PremiumMarketItem::Pool>(BlueprintHandle(ItemTemplate), PoolSettings{.InitialSize = 5},
                                                &Object());
        // The short shop takes at most two bundles from this pool; the full shop takes one for
        // each bundle in the catalogue.
        container.Bind<PremiumMarketItemPack::Pool>(BlueprintHandle(PackTemplate), PoolSettings{.InitialSize = 5},
                                                    &Object());
        // One is enough to start with, as a shop window keeps a single pointer to its no-ads item.
        // The same holds for the sale item below.
        container.Bind<PremiumMarketNoAdsItem::Pool>(BlueprintHandle(NoAdsItemTemplate), PoolSettings{.InitialSize = 1},
                                                     &Object());
        container.Bind<PremiumMarketSaleItem::Pool>(BlueprintHandle(SaleItemTemplate), PoolSettings{.InitialSize = 1},
                                                    &Object());
        // The full shop is a shop too: the short one registers first, so that asking for it never finds the other.
        BindWindow<PremiumMarketWindow, UIGlobalCanvas>(container, PremiumMarketWindowTemplate,
                                                        "UI2022/Windows/PremiumMarket");
        BindWindow<PremiumMarketFullWindow, UIGlobalCanvas>(container, PremiumMarketFullWindowTemplate,
                                                            "UI2022/Windows/PremiumMarket");
        BindWindow<PurchaseResultWindow, UIGlobalCanvas>(container, PurchaseResultWindowTemplate,
                                                         "UI2022/Windows/PremiumMarket");
    }
};

const ComponentType<ShopWindowsInstaller> shopWindowsInstallerType;

}  // namespace Game
