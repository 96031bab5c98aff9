#pragma once

#include <string>
#include <string_view>

namespace Game {

struct UrlSettings;

/// Where the files of this game version lie on the content network: the root, the version, the common folder.
class ContentAddress {
public:
    /// "common", or "common/" + the platform folder + "_" + the store's short name when there is a platform folder.
    static std::string S3CommonDirectory(const UrlSettings& urls);
    /// The address of one file of the common folder of the running version.
    static std::string GetUrl(const UrlSettings& urls, std::string_view fileName);
};

}  // namespace Game
