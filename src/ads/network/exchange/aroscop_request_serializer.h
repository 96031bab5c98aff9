#pragma once

#include <string>

#include "ads/network/exchange/bid_request.h"

namespace Torvane {

/// The bid request's JSON: indented, members in their order, absent texts, lists and records left out, every number
/// and code written.
class AroscopRequestSerializer {
public:
    std::string Serialize(const OpenRtb::BidRequest& request) const;
};

}  // namespace Torvane
