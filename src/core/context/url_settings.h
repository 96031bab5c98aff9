#pragma once

#include "core/prelude.h"

namespace Game {

/// The web addresses of the game.
struct UrlSettings {
    static constexpr std::string_view S3CommonArtDirectory = "common";

    std::string UrlGcdnPackServer;  ///< The root of the content network, ending in a slash.
    std::string UrlPrivacy;
    std::string UrlReportServer;
    std::string FacebookSocialUrl;
    std::string InstagramSocialUrl;
    std::string TwitterSocialUrl;
    std::string S3PlatformDirectory;

    const std::string& GetPackServer() const { return UrlGcdnPackServer; }

    void Describe(Fields& fields);
};

}  // namespace Game
