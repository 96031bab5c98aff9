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
    /// The store's page of an application: this prefix and the application's store id.
    std::string StoreDetailsUrl;
    std::string StorePackageId;

    const std::string& GetPackServer() const { return UrlGcdnPackServer; }

    void Describe(Fields& fields);
};

}  // namespace Game
