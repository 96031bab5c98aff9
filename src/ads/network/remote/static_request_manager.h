#pragma once

#include <memory>
#include <string>

#include "ads/network/remote/ad_source.h"
#include "engine/async/routine.h"
#include "engine/net/http_message.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;
class RequestTimer;
class UserAgentProvider;

/// Downloads of an ad's pictures and files, with the request time-out, the network's user agent and timing. Only http
/// and https are followed, redirects included.
class StaticRequestManager {
public:
    /// A picture or file larger than this is refused as a connection error.
    static constexpr std::int64_t MaxImageBytes = 8 << 20;
    static constexpr std::int64_t MaxFileBytes = 64 << 20;

    StaticRequestManager(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                         AdNetworkHelper& helper, const UserAgentProvider& userAgentProvider);

    /// The seconds are recorded under the request's operation name; the texture is empty on failure.
    void LoadImage(TaggedFileRequest request, TextureLoadedCallback onTextureLoaded);
    /// Writes the body to `filePath`; the seconds are recorded under "video_request_time".
    void LoadFile(const std::string& fileUrl, const std::string& filePath, std::shared_ptr<RequestTimer> requestTimer,
                  FileLoadedCallback onFileLoaded);

private:
    Engine::HttpRequest MakeRequest(const std::string& url) const;
    Engine::Routine LoadImageRoutine(TaggedFileRequest request, TextureLoadedCallback onTextureLoaded);
    Engine::Routine LoadFileRoutine(std::string fileUrl, std::string filePath,
                                    std::shared_ptr<RequestTimer> requestTimer, FileLoadedCallback onFileLoaded);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdNetworkHelper& _helper;
    const UserAgentProvider& _userAgentProvider;
};

}  // namespace Torvane
