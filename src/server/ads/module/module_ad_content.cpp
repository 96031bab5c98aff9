/*
 * Publishes the house ads as the ad module's configuration and serves the files it names.
 * ConfigText writes flat file names into the configuration, and ContentPathOf later maps a
 * requested name back to its place in the content folder. Both sides use the same three name
 * functions, so a changed name pattern stays consistent. Nothing is remembered between requests.
 */
#include "server/ads/module/module_ad_content.h"

#include <optional>
#include <string>

#include "engine/data/json.h"
#include "server/ads/ad_server.h"
#include "server/ads/house_ads.h"
#include "server/content_folder.h"

namespace Server {

namespace {

using Engine::Json;

constexpr const char* ConfigVersion = "house-1";

std::string IconName(const HouseAd& ad) {
    return ad.Id + "-icon.png";
}

std::string PictureName(const HouseAd& ad) {
    return ad.Id + "-picture.png";
}

std::string VideoName(const HouseAd& ad) {
    return ad.Id + "-video.webm";
}

// The caller's id tells the picture and the video of one game apart; "AppId" is the same for both.
Json Creative(const HouseAd& ad, std::string id) {
    return Json::Object({{"Id", std::move(id)},
                         {"AppId", ad.Id},
                         {"AppIcon", IconName(ad)},
                         {"AppTitle", ad.Title},
                         {"AppDescription", ad.Description},
                         {"Url", ad.StoreUrl}});
}

std::string ConfigText() {
    Json interstitials = Json::Array();
    Json rewardedVideos = Json::Array();
    // Every ad lands in both lists: "lantern-fall" gives the interstitial "lantern-fall-picture"
    // and the rewarded video "lantern-fall-video".
    for (const HouseAd& ad : HouseAds()) {
        Json picture = Creative(ad, ad.Id + "-picture");
        picture.Set("Image", PictureName(ad));
        interstitials.Add(std::move(picture));
        Json video = Creative(ad, ad.Id + "-video");
        video.Set("Video", VideoName(ad));
        rewardedVideos.Add(std::move(video));
    }
    return Json::Object({{"Version", ConfigVersion},
                         {"Interstitials", std::move(interstitials)},
                         {"RewardedVideos", std::move(rewardedVideos)}})
        .ToString();
}

/// The content path of a creative's flat name; none for a name that no house ad has.
std::optional<std::string> ContentPathOf(std::string_view name) {
    // Names are compared whole, and the path comes from the ad, never from the request.
    // "copper-kites-icon.png" gives "ads/house/copper-kites/icon.png"; "../icon.png" matches
    // nothing.
    for (const HouseAd& ad : HouseAds()) {
        if (name == PictureName(ad)) {
            return ad.PicturePath();
        }
        if (name == IconName(ad)) {
            return ad.IconPath();
        }
        if (name == VideoName(ad)) {
            return ad.VideoPath();
        }
    }
    return std::nullopt;
}

Reply AnswerConfig(const IncomingRequest& request, const AdServer& /*server*/) {
    return ContentFolder::Tagged(ConfigText(), "adconfig.json", request.GetHeader("if-none-match"));
}

Reply AnswerFile(const IncomingRequest& request, const AdServer& server) {
    const std::string_view rest = AdServer::RestOf(request);
    const std::optional<std::string> path = ContentPathOf(rest);
    if (!path) {
        // Returned as a reply here, not thrown.
        return Refusal(404, Reason::MissingRecord, "There is no such creative").ToReply();
    }
    return ContentFolder(server.GetOptions().ContentDirectory).Get(*path, request.GetHeader("if-none-match"));
}

}  // namespace

void RegisterModuleAdContent(AdServer& server) {
    // The configuration needs its own entry: AnswerFile would answer 404 for this name, as no
    // house ad has such a file.
    server.Register("module", "adconfig.json", &AnswerConfig);
    server.Register("module", "", &AnswerFile);
}

}  // namespace Server
