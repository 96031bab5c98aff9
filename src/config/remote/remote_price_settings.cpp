/*
 * Converts a flat JSON object of product ids and coin prices to a record and back. The version
 * lies among the prices under its own key, so no product can have that key as its id.
 */
#include "config/remote/remote_price_settings.h"

#include <stdexcept>

#include "config/remote/patch_value.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {

RemotePriceSettings RemotePriceSettings::FromJSON(const Json& node) {
    if (!node.IsObject()) {
        throw std::invalid_argument("The price patch is not an object");
    }
    RemotePriceSettings settings;
    for (const JsonMember& member : node.Members()) {
        // Without this test the version would be read as a price and written back as a product.
        if (member.Key != PatchValue::VersionKey) {
            settings.Prices.Set(member.Key, PatchValue::Int(member.Value));
        }
    }
    settings.Version = PatchValue::Text(node[PatchValue::VersionKey]);
    return settings;
}

std::string RemotePriceSettings::ToJson() const {
    Json root = Json::Object({{PatchValue::VersionKey, Version}});
    for (const auto& [productId, price] : Prices) {
        root.Set(productId, price);
    }
    return root.ToString();
}

}  // namespace Game
