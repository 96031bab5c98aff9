#pragma once

#include "core/prelude.h"
#include "engine/data/ordered_map.h"

namespace Engine {
class Json;
}

namespace Game {

/// Coin prices by product id, as the price patch gives them.
struct RemotePriceSettings {
    OrderedMap<std::string, int> Prices;
    std::string Version;

    /// Every member but "_v" is a price. Throws for a root that is not an object.
    static RemotePriceSettings FromJSON(const Engine::Json& node);
    std::string ToJson() const;
};

}  // namespace Game
