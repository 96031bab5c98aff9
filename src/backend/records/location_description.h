#pragma once

#include <string>

#include "core/prelude.h"

namespace Game {

/// Where the backend places the player, and what that means for ads.
struct LocationDescription {
    /// Until the backend knows better, the country of the device's language.
    std::string country = DefaultCountry();
    std::string region;
    std::string city;
    float time_zone = 0;
    float revenue = 0.7f;
    int tier = 3;  ///< An `ECountryTier`.

    void Describe(Fields& fields);
    /// "Country: GB,\nRegion: ,\nRevenue: 0.70,\nTier: Tier3"
    std::string ToString() const;

private:
    static std::string DefaultCountry();
};

}  // namespace Game
