/*
 * Holds the rules of a timed offer: when it ends, which product this player is offered, and
 * whether its prices and pictures are ready. `SetupProduct` sorts the products and stores an
 * index, which `GetOfferedProduct` later turns into a pointer, so the order of `Products` and the
 * index belong together. The picture methods walk the sale's own settings and those of its
 * products.
 */
#include "shop/sale_v2.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Game {

void Sale::Describe(Fields& fields) {
    PremiumProduct::Describe(fields);
    fields("SaleId", SaleId);
    fields("CustomPackSettings", CustomPackSettings);
    fields("HeaderOutlineColor", HeaderOutlineColor);
    fields("IsFirstShow", IsFirstShow);
    fields("IsInitialized", IsInitialized);
    fields("IsPurchased", IsPurchased);
    fields("LastShowTime", LastShowTime);
    fields("StartDate", StartDate);
    fields("NonPayersOnly", NonPayersOnly);
    fields("TimeDuration", TimeDuration);
    fields("UnlockLevel", UnlockLevel);
    fields("Economy", Economy);
}

bool SaleV2::IsMomentary() const {
    // The bound is strict: 59 minutes is momentary, exactly one hour is not.
    return Duration < TimeSpan::FromHours(1) && !IsInfiniteSale;
}

bool SaleV2::IsFinished(DateTime now) const {
    // A sale started at 10:00 for two hours is still running at 12:00 sharp and finished just
    // after.
    return !IsInfiniteSale && StartDate + Duration < now;
}

bool SaleV2::IsInitialized() const {
    // The emptiness check matters because `all_of` is true for an empty list, which would report a
    // sale without products as ready.
    return !Products.empty() && std::ranges::all_of(Products, &Sale::IsInitialized);
}

// Reorders `Products` in place, so earlier indexes and pointers into it may then mean another
// product.
void SaleV2::SetupProduct(int maxPayer) {
    std::ranges::stable_sort(Products, {}, &Sale::Price);
    // Widening to 64 bits keeps the multiplication from overflowing. With prices 3, 5 and 10 and
    // `maxPayer` 500, the middle one gives 500, which is not greater, so index 2 is chosen.
    const auto dearer = std::ranges::find_if(
        Products, [maxPayer](const Sale& product) { return int64_t{product.Price} * 100 > maxPayer; });
    // When nothing is dearer the last index is taken; for an empty list that is -1, which
    // `GetOfferedProduct` answers with null.
    ProductIndex =
        dearer == Products.end() ? static_cast<int>(Products.size()) - 1 : static_cast<int>(dearer - Products.begin());
}

const Sale* SaleV2::GetOfferedProduct() const {
    if (ProductIndex < 0 || ProductIndex >= static_cast<int>(Products.size())) {
        return nullptr;
    }
    // Points into `Products`, so it is good only until that vector is changed.
    return &Products[ProductIndex];
}

std::vector<std::shared_ptr<SaleCustomArt>> SaleV2::GetSaleCustomArts() const {
    std::vector<std::shared_ptr<SaleCustomArt>> arts;
    if (CustomSaleSettings) {
        arts.push_back(CustomSaleSettings->WindowImage);
        arts.push_back(CustomSaleSettings->CustomCloseImage);
    }
    // The picture kind is the outer loop: products A and B give A's pack, B's pack, A's buy, B's
    // buy, then the shop pictures.
    for (auto image :
         {&CustomPackSettings::PackImage, &CustomPackSettings::BuyImage, &CustomPackSettings::PremiumMarketImage}) {
        for (const Sale& product : Products) {
            if (product.CustomPackSettings) {
                arts.push_back((*product.CustomPackSettings).*image);
            }
        }
    }
    std::erase(arts, nullptr);
    return arts;
}

bool SaleV2::IsAllCustomArtLoaded() const {
    if (!IsCustomSale) {
        return true;
    }
    // A missing picture counts as not loaded, so a custom sale lacking a required one never
    // becomes ready.
    const auto isLoaded = [](const std::shared_ptr<SaleCustomArt>& art) { return art && art->IsLoaded(); };
    const auto isPackLoaded = [&](const Sale& product) {
        const auto& pack = product.CustomPackSettings;
        return pack && isLoaded(pack->PackImage) && isLoaded(pack->BuyImage) && isLoaded(pack->PremiumMarketImage);
    };
    // Settings are tested first because the later terms dereference them. The close picture is
    // waited for only when the custom close art is switched on, though `GetSaleCustomArts` lists
    // it either way.
    return CustomSaleSettings && std::ranges::all_of(Products, isPackLoaded) &&
           isLoaded(CustomSaleSettings->WindowImage) &&
           (!CustomSaleSettings->IsCustomCloseArt || isLoaded(CustomSaleSettings->CustomCloseImage));
}

void SaleV2::Describe(Fields& fields) {
    fields("Titles", Titles);
    fields("Name", Name);
    fields("Icon", Icon);
    fields("IsCustomSale", IsCustomSale);
    fields("MinLevel", MinLevel);
    fields("TriggerDate", TriggerDate);
    fields("TriggerCoins", TriggerCoins);
    fields("TriggerBoosts", TriggerBoosts);
    fields("Placement", Placement);
    fields("Duration", Duration);
    fields("Loop", Loop);
    fields("NonPayersOnly", NonPayersOnly);
    fields("IsInfiniteSale", IsInfiniteSale);
    fields("IsPurchased", IsPurchased);
    fields("IsFirstShow", IsFirstShow);
    fields("StartDate", StartDate);
    fields("ProductIndex", ProductIndex);
    fields("CustomSaleSettings", CustomSaleSettings);
    fields("LastShowTime", LastShowTime);
    fields("Products", Products);
}

}  // namespace Game
