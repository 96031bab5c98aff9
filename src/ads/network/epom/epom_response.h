#pragma once

#include <optional>
#include <string>
#include <vector>

// The native-ads service's own answer. Its records keep their own names apart from those of the bid exchange.
namespace Torvane::Epom {

struct Beacon {
    std::optional<std::string> Type;
    std::optional<std::string> Url;
};

/// A medium of the ad. The sizes are read and not used.
struct Media {
    int Width = 0;
    int Height = 0;
    std::optional<std::string> Url;
};

struct Icon : Media {};
struct Image : Media {};
struct Video : Media {};

/// Campaign and redirect data.
struct Customization {
    /// Becomes the ad company id.
    std::optional<std::string> CampaignName;
    /// Becomes the ad unit id.
    std::optional<std::string> AdId;
    std::optional<std::string> RedirectUrl;
};

/// One native ad as the service describes it. A missing member keeps its default.
struct EpomResponse {
    /// "native" for a usable answer.
    std::optional<std::string> Type;
    std::optional<std::string> Version;
    std::optional<std::vector<Beacon>> Beacons;
    std::optional<int> BannerId;
    int PlacementId = 0;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::optional<std::string> CtaText;
    std::optional<std::string> Advertiser;
    double Rating = 0;
    std::optional<std::vector<Icon>> Icons;
    /// The creative of a static ad, or the end card of a video ad.
    std::optional<std::vector<Image>> Images;
    /// Present for a video ad.
    std::optional<std::vector<Video>> Videos;
    std::optional<std::string> ClickUrl;
    std::optional<std::string> RefreshInterval;
    std::optional<Torvane::Epom::Customization> Customization;
};

}  // namespace Torvane::Epom
