#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "ads/network/exchange/endpoint_region.h"

namespace Torvane {

/// The exchange's region of each country, by three-letter code in capitals.
struct RegionMapping {
    /// Nothing for a code without a region, such as "ATA", or one in another case or form.
    static std::optional<EndpointRegion> Find(const std::string& countryCode);
    static std::size_t Count();
};

}  // namespace Torvane
