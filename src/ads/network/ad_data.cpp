/*
 * Builds the two failure forms of AdData: one knows just what was asked for, the other also copies
 * the request and error of an answer.
 */
#include "ads/network/ad_data.h"

#include <utility>

#include "ads/network/remote/ad_records.h"

namespace Torvane {

AdData AdData::ErrorForPlacement(std::string adType, std::string placementName) {
    return {.AdType = std::move(adType), .PlacementName = std::move(placementName)};
}

AdData AdData::ErrorWithResponse(const AdResponse& response) {
    AdData data{
        .AdType = response.AdType,
        .PlacementName = response.PlacementName,
        .Url = response.RequestInfo.Url,
        .Request = response.RequestInfo.Request,
        .Response = response.RequestInfo.Response,
    };
    // Without an error in the response both error texts stay empty, while the request fields are
    // still filled.
    if (response.Error) {
        data.ErrorName = response.Error->ErrorName;
        data.ErrorDetails = response.Error->ErrorDetails;
    }
    return data;
}

}  // namespace Torvane
