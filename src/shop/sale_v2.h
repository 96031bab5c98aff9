#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/time_span.h"
#include "shop/premium_product.h"
#include "shop/sales/sale_custom_art.h"

namespace Game {

/// A product on sale: a bundle whose price and contents come from the sale file.
struct Sale : PremiumProduct {
    /// The store id, the same as `Id`.
    std::string SaleId;
    /// Only in a custom sale.
    std::optional<Game::CustomPackSettings> CustomPackSettings;
    /// Empty for the window's own colour.
    std::string HeaderOutlineColor;
    bool IsFirstShow = false;
    /// The store has named its price.
    bool IsInitialized = false;
    bool IsPurchased = false;
    DateTime LastShowTime;
    DateTime StartDate;
    bool NonPayersOnly = false;
    TimeSpan TimeDuration;
    int UnlockLevel = 0;
    /// The name of the economy preset that the product belongs to.
    std::string Economy;

    void Describe(Fields& fields);
};

/// A timed offer of one or more products. The sale manager keeps one record of each sale that has started, and the
/// home screen, the sale windows and the shop change that same record.
struct SaleV2 {
    enum class EIcon { NoAds, Default };
    enum class EPlacement { AfterLevel, Launch };

    /// By language code, lower-cased.
    std::map<std::string, std::string> Titles;
    /// The sale's identity: saved sales and purchases are matched by it.
    std::string Name;
    EIcon Icon = EIcon::NoAds;
    bool IsCustomSale = false;
    int MinLevel = 0;
    /// Midnight of the day that it starts, or the minimum date when it is not bound to a day.
    DateTime TriggerDate;
    int TriggerCoins = 0;
    int TriggerBoosts = 0;
    EPlacement Placement = EPlacement::AfterLevel;
    TimeSpan Duration;
    /// Hours after which the same sale may start again; 0 for never.
    int Loop = 0;
    bool NonPayersOnly = false;
    bool IsInfiniteSale = false;
    /// The sale has ended: bought, over, or refused.
    bool IsPurchased = false;
    /// The home screen has opened its window by itself.
    bool IsFirstShow = false;
    /// Set by the home screen when it first shows the sale.
    DateTime StartDate;
    /// The product offered to this player.
    int ProductIndex = 0;
    std::optional<Game::CustomSaleSettings> CustomSaleSettings;
    /// When the sale started, was last shown or ended.
    DateTime LastShowTime;
    std::vector<Sale> Products;

    /// It lasts under an hour and is not infinite: it ends only when bought or refused.
    bool IsMomentary() const;
    bool IsFinished(DateTime now) const;
    /// Every product has its store price.
    bool IsInitialized() const;
    /// Sorts the products by price, stably, and offers the first that costs more than `maxPayer` cents, or the dearest.
    void SetupProduct(int maxPayer);
    /// Null when there is no product to offer.
    const Sale* GetOfferedProduct() const;

    /// The window picture, the close picture, then each product's pack, buy and shop pictures; absent ones left out.
    std::vector<std::shared_ptr<SaleCustomArt>> GetSaleCustomArts() const;
    /// True for a sale that is not custom.
    bool IsAllCustomArtLoaded() const;

    void Describe(Fields& fields);
};

}  // namespace Game
