#pragma once

#include "core/prelude.h"
#include "shop/premium_product.h"

namespace Engine {
class Json;
}

namespace Game {

/// The real-money product list of the premium market, as the store patch gives it.
struct RemoteStoreSettings {
    static constexpr const char* KeyFireworks = "fireworks";
    static constexpr const char* KeyQuickResources = "quick_resources";
    static constexpr const char* KeySpeedBoost = "speed_boost";
    static constexpr const char* KeyProductionVan = "production_van";
    static constexpr const char* KeySuperWorker = "super_worker";

    std::vector<PremiumProduct> Products;
    std::string Version;

    /// Throws for an unknown product type and for "products" that is not an array.
    static RemoteStoreSettings FromJSON(const Engine::Json& node);
    /// The device copy, one token a line.
    std::string ToJson() const;
};

}  // namespace Game
