#pragma once

#include <functional>
#include <string>

#include "ads/common/close_reason.h"

namespace Torvane {

struct AdResponse;

/// What the in-house network tells its host of one show, with the close reason.
struct AdData {
    std::string AdType;
    std::string PlacementName;
    std::string CompanyId;
    std::string AdSetId;
    std::string CreativeType;
    std::string Url;
    std::string ErrorName;
    std::string ErrorDetails;
    std::string Request;
    std::string Response;
    bool IsClicked = false;

    /// The ad type and placement; every other text empty.
    static AdData ErrorForPlacement(std::string adType, std::string placementName);
    /// The type and placement of the response, the address, request and answer of its request, and its error if any.
    static AdData ErrorWithResponse(const AdResponse& response);
};

/// Called exactly once for each show request of the network.
using AdFinishCallback = std::function<void(CloseReason closeReason, const AdData& data)>;

/// The ad-type texts of the network.
enum class AdRequestType { Interstitial = 0, RewardedVideo = 1 };

}  // namespace Torvane
