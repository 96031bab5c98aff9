#include "content/network/content_address.h"

#include "core/context/configs.h"
#include "core/platform/game_store_helper.h"

namespace Game {

std::string ContentAddress::S3CommonDirectory(const UrlSettings& urls) {
    if (urls.S3PlatformDirectory.empty()) {
        return "common";
    }
    return "common/" + urls.S3PlatformDirectory + "_" + GameStoreHelper::GetAbbreviatedStore();
}

std::string ContentAddress::GetUrl(const UrlSettings& urls, std::string_view fileName) {
    // The root ends with a slash, so nothing stands between it and the version.
    return urls.GetPackServer() + Configs::Get().Version.Version + "/" + S3CommonDirectory(urls) + "/" +
           std::string(fileName);
}

}  // namespace Game
