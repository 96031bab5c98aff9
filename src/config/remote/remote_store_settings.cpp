/*
 * Turns the store patch's JSON into a product list and back into indented text. Reading goes from
 * the root node through each item of "products"; the extras of a bundle, separate members in the
 * JSON, become entries of two lists, bonuses and boosters. Writing searches those lists by kind
 * and puts each count back under its own key. Both directions share the key constants, which keeps
 * the written text readable by the same code.
 */
#include "config/remote/remote_store_settings.h"

#include <stdexcept>

#include "config/remote/patch_value.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {
namespace {

// The second check turns down a parsed value that is no member of the enum. Nothing here catches
// the exception, so one product of an unknown type rejects the whole list.
PremiumProductType ReadType(const Json& type) {
    const std::optional<PremiumProductType> parsed = ParseEnum<PremiumProductType>(PatchValue::Text(type), true);
    if (!parsed || !IsDefined(*parsed)) {
        throw std::invalid_argument(Format("Unknown product type '{0}'", PatchValue::Text(type)));
    }
    return *parsed;
}

/// A count member that is present and not null; its count is 0 when it is not a whole number.
std::optional<int> ReadCount(const Json& product, std::string_view key) {
    const Json* count = product.Find(key);
    if (count == nullptr || count->IsNull()) {
        return std::nullopt;
    }
    return PatchValue::Int(*count);
}

void ReadBundle(const Json& node, PremiumProduct& product) {
    product.EnergyHours = PatchValue::Int(node["hours_infinity_energy"]);
    product.Label = PatchValue::Text(node["label"]);
    using Store = RemoteStoreSettings;
    for (const auto& [key, type] : {std::pair{Store::KeyFireworks, BonusType::FireworksStrikeBonus},
                                    std::pair{Store::KeyQuickResources, BonusType::QuickResources}}) {
        // An absent or null count adds no entry, but a present 0 does: "fireworks": 0 gives a
        // bonus with count 0, and without the member there is no bonus at all.
        if (const std::optional<int> count = ReadCount(node, key)) {
            product.Bonuses.push_back({type, *count});
        }
    }
    for (const auto& [key, type] : {std::pair{Store::KeySpeedBoost, BoosterType::Acceleration},
                                    std::pair{Store::KeyProductionVan, BoosterType::ProductionVan},
                                    std::pair{Store::KeySuperWorker, BoosterType::SuperWorker}}) {
        if (const std::optional<int> count = ReadCount(node, key)) {
            product.Boosters.push_back({.BoosterType = type, .Count = *count});
        }
    }
}

PremiumProduct ReadProduct(const Json& node) {
    PremiumProduct product{
        .Coins = PatchValue::Int(node["coins"]),
        .Id = PatchValue::Text(node["product_id"]),
        .Sprite = PatchValue::Text(node["sprite"]),
        .Type = ReadType(node["type"]),
        .Price = PatchValue::Int(node["price"]),
        .PriceUSD = node["priceUSD"].AsDouble(),
    };
    // The title is the whole-number price as text, 499 becoming "499". It is derived at each
    // reading and is not written back.
    product.PriceTitle = std::to_string(product.Price);
    // For other types the hours, the label and the extras are ignored even when the JSON has them.
    if (product.Type == PremiumProductType::bundle) {
        ReadBundle(node, product);
    }
    return product;
}

// The member pointer names the field that holds the kind, so one search serves both lists. When a
// kind occurs twice, the first count is written; when it is missing, the key is left out, which
// reads back as no entry.
template <class SubProduct, class Kind>
void WriteFirst(Json& object, const char* key, const std::vector<SubProduct>& items, Kind SubProduct::* kind,
                Kind wanted) {
    for (const SubProduct& item : items) {
        if (item.*kind == wanted) {
            object.Set(key, item.Count);
            return;
        }
    }
}

Json WriteProduct(const PremiumProduct& product) {
    using Store = RemoteStoreSettings;
    Json object =
        Json::Object({{"type", EnumName(product.Type)}, {"product_id", product.Id}, {"coins", product.Coins}});
    if (product.Type != PremiumProductType::pack) {
        object.Set("hours_infinity_energy", product.EnergyHours);
    }
    object.Set("price", product.Price);
    object.Set("priceUSD", product.PriceUSD);
    object.Set("sprite", product.Sprite);
    // A pack ends with its sprite, matching the reader, which takes no extras or label for it.
    if (product.Type == PremiumProductType::pack) {
        return object;
    }
    WriteFirst(object, Store::KeyFireworks, product.Bonuses, &PremiumBonusSubProduct::BonusType,
               BonusType::FireworksStrikeBonus);
    WriteFirst(object, Store::KeyQuickResources, product.Bonuses, &PremiumBonusSubProduct::BonusType,
               BonusType::QuickResources);
    WriteFirst(object, Store::KeySpeedBoost, product.Boosters, &PremiumBoosterSubProduct::BoosterType,
               BoosterType::Acceleration);
    WriteFirst(object, Store::KeyProductionVan, product.Boosters, &PremiumBoosterSubProduct::BoosterType,
               BoosterType::ProductionVan);
    WriteFirst(object, Store::KeySuperWorker, product.Boosters, &PremiumBoosterSubProduct::BoosterType,
               BoosterType::SuperWorker);
    if (!product.Label.empty()) {
        object.Set("label", product.Label);
    }
    return object;
}

}  // namespace

RemoteStoreSettings RemoteStoreSettings::FromJSON(const Json& node) {
    RemoteStoreSettings settings;
    settings.Version = PatchValue::Text(node[PatchValue::VersionKey]);
    const Json* products = node.Find("products");
    // A missing list is allowed and gives no products, with the version kept; a member of another
    // kind throws.
    if (products == nullptr) {
        return settings;
    }
    if (!products->IsArray()) {
        throw std::invalid_argument("The store's products are not an array");
    }
    for (const Json& product : products->Items()) {
        settings.Products.push_back(ReadProduct(product));
    }
    return settings;
}

std::string RemoteStoreSettings::ToJson() const {
    Json products = Json::Array();
    for (const PremiumProduct& product : Products) {
        products.Add(WriteProduct(product));
    }
    // A line for each member and item, so that a copy on the device can be read and compared by eye.
    return Json::Object({{PatchValue::VersionKey, Version}, {"products", std::move(products)}}).ToIndentedString();
}

}  // namespace Game
