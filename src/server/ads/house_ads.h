#pragma once

#include <string>
#include <vector>

namespace Server {

/// A game of the studio that the ad services stand-ins advertise. Its art lies in the content folder under
/// "ads/house/<Id>/": "icon.png", "picture.png" and "video.webm".
struct HouseAd {
    std::string Id;
    std::string Title;
    std::string Description;
    /// Where a click leads.
    std::string StoreUrl;

    std::string IconPath() const { return "ads/house/" + Id + "/icon.png"; }
    std::string PicturePath() const { return "ads/house/" + Id + "/picture.png"; }
    std::string VideoPath() const { return "ads/house/" + Id + "/video.webm"; }
};

/// The studio's other games, in a fixed order.
const std::vector<HouseAd>& HouseAds();

}  // namespace Server
