#pragma once

#include <optional>
#include <string>

namespace Torvane {

class AdCommonSettings;

/// The one video of a VAST document.
struct VastVideoData {
    std::string Url;
};

/// Finds the video URL of an inline VAST document with exactly one creative and one media file. Nothing else of the
/// document is read, and no wrapper is followed. The document comes from the ad server: a large one, or one with a
/// document type (and so perhaps entities of its own), is refused, and only http and https videos are taken.
///
///     if (std::optional<VastVideoData> video = vastParser.TryParse(bid.adm)) { Play(video->Url); }
class VastParser {
public:
    static constexpr std::size_t MaxDocumentLength = 256 << 10;

    explicit VastParser(const AdCommonSettings& commonSettings) : _commonSettings(commonSettings) {}

    std::optional<VastVideoData> TryParse(const std::string& adm) const;

    /// An absolute URI with the scheme http or https, in well-formed syntax: no blanks, controls or stray characters.
    static bool IsWellFormedWebUri(const std::string& text);

private:
    std::optional<VastVideoData> Parse(const std::string& adm) const;

    const AdCommonSettings& _commonSettings;
};

}  // namespace Torvane
