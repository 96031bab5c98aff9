#pragma once

#include <optional>
#include <string>

#include "ads/network/exchange/bid_response.h"

namespace Torvane {

class AdCommonSettings;

/// Reads the exchange's answer. Member names match in any case; a value of the wrong type fails the whole answer.
class AroscopResponseSerializer {
public:
    explicit AroscopResponseSerializer(const AdCommonSettings& commonSettings) : _commonSettings(commonSettings) {}

    /// Nothing, logged and reported, for text that is not a bid response.
    std::optional<OpenRtb::BidResponse> TryDeserialize(const std::string& json) const;

    /// Throws for text that is not a bid response.
    static OpenRtb::BidResponse Deserialize(const std::string& json);

private:
    const AdCommonSettings& _commonSettings;
};

}  // namespace Torvane
