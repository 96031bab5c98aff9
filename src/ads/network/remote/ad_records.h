#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "ads/common/ad_unit.h"

namespace Torvane {

class RequestTimer;

/// The records that the in-house network's ad sources, its cache and its manager exchange.

struct AdRequest {
    std::string PlacementName;
    std::shared_ptr<Torvane::RequestTimer> RequestTimer;
};

struct AdRequestData {
    std::string AdType;
    std::string PlacementName;
    bool IsRewardedAd = false;
    /// What the source needs for its request; of the source's own type.
    std::any Payload;
    std::shared_ptr<Torvane::RequestTimer> RequestTimer;
};

enum class ResponseStatus {
    Error = 0,
    /// The server had no ad.
    Empty = 1,
    Success = 2,
};

struct CompletedRequestInfo {
    std::string Url;
    /// The body or query sent.
    std::string Request;
    /// The raw answer.
    std::string Response;
    std::shared_ptr<Torvane::RequestTimer> RequestTimer;
};

struct ErrorDto {
    std::string ErrorName;
    std::string ErrorDetails;
};

struct AdResponse {
    std::string AdType;
    std::string PlacementName;
    bool IsRewardedAd = false;
    ResponseStatus Status = ResponseStatus::Error;
    CompletedRequestInfo RequestInfo;
    std::optional<ErrorDto> Error;

    static AdResponse Empty(std::string adType, std::string placementName, bool isRewardedAd,
                            CompletedRequestInfo requestInfo, std::optional<ErrorDto> error);
};

struct RequestFlags {
    /// Made for preloading.
    bool Background = false;
    /// Served from the cache.
    bool FromCache = false;
};

struct AdAnalyticsData {
    std::string AdType;
    std::string CompanyId;
    std::string AdSetId;
};

/// An ad with its media loaded, ready for the window.
struct CompleteAdResponse {
    std::string AdType;
    std::string PlacementName;
    bool IsRewardedAd = false;
    Torvane::AdUnit AdUnit;
    std::string RedirectUrl;
    std::string CustomCreativeId;
    std::string AppIconUrl;
    std::string StaticAdUrl;
    std::string EndCardUrl;
    bool IsCached = false;
    std::string ImpressionUrl;
    std::string ClickUrl;
    std::string AdCompanyId;
    std::string AdUnitId;
    std::string RequestUrl;
    std::string PlacementId;
};

struct FileRequest {
    std::string RemoteUrl;
    std::shared_ptr<Torvane::RequestTimer> RequestTimer;
};

struct TaggedFileRequest {
    std::string RemoteUrl;
    std::string OperationName;
    std::shared_ptr<Torvane::RequestTimer> RequestTimer;
};

/// The media kinds of the file cache.
enum class CachedFileType { Icon = 0, Static = 1, Video = 2, EndCard = 3 };

struct CacheFileRequest {
    CachedFileType Type = CachedFileType::Icon;
    std::string RemoteUrl;
    std::shared_ptr<Torvane::RequestTimer> RequestTimer;
};

struct CacheResultDto {
    bool Success = false;
    std::string CachedUrl;
    ErrorDto Error;
};

}  // namespace Torvane
