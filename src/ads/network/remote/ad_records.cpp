/*
 * Builds the answer for a request that brought no ad: the status is fixed to Empty, while the
 * request's details and an optional error are moved in.
 */
#include "ads/network/remote/ad_records.h"

#include <utility>

namespace Torvane {

AdResponse AdResponse::Empty(std::string adType, std::string placementName, bool isRewardedAd,
                             CompletedRequestInfo requestInfo, std::optional<ErrorDto> error) {
    return {.AdType = std::move(adType),
            .PlacementName = std::move(placementName),
            .IsRewardedAd = isRewardedAd,
            .Status = ResponseStatus::Empty,
            .RequestInfo = std::move(requestInfo),
            .Error = std::move(error)};
}

}  // namespace Torvane
