#pragma once

#include <optional>
#include <string>

namespace Game {

/// The mediation service's record of one paid impression, passed on as it came. Every field may be empty.
struct AdImpressionData {
    std::string auctionId;
    std::string adUnit;
    std::string country;
    std::string ab;
    std::string segmentName;
    std::string placement;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;
    std::optional<int> conversionValue;
    std::string allData;  ///< The whole record as the service sent it.
};

}  // namespace Game
