/*
 * Holds the fixed list of house ads that the ad services pick from by position or search by name.
 */
#include "server/ads/house_ads.h"

namespace Server {

const std::vector<HouseAd>& HouseAds() {
    // Built once, on the first call, and thread-safely; it never changes, so pointers to its
    // elements stay valid. Order matters: the exchange treats odd positions differently, and the
    // native service derives its ids from them.
    static const std::vector<HouseAd> ads{
        {.Id = "lantern-fall",
         .Title = "Lantern Fall",
         .Description = "Guide glowing lanterns down a windy canyon before the night is over.",
         .StoreUrl = "https://brassvale.games/lantern-fall"},
        {.Id = "gearbrook-mill",
         .Title = "Gearbrook Mill",
         .Description = "Run a riverside mill of cogs and waterwheels, and feed the whole valley.",
         .StoreUrl = "https://brassvale.games/gearbrook-mill"},
        {.Id = "copper-kites",
         .Title = "Copper Kites",
         .Description = "Fly clockwork kites over the summer fair and win every ribbon.",
         .StoreUrl = "https://brassvale.games/copper-kites"},
        {.Id = "tinker-tides",
         .Title = "Tinker Tides",
         .Description = "Steer brass boats through a busy harbour and keep the lighthouse lit.",
         .StoreUrl = "https://brassvale.games/tinker-tides"},
    };
    return ads;
}

}  // namespace Server
