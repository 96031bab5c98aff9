#include "ads/network/remote/static_request_manager.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/remote/bounded_response.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/user/user_agent_provider.h"
#include "engine/data/files.h"
#include "engine/net/http.h"

namespace Torvane {

namespace {

constexpr const char* fileRequestTimeName = "video_request_time";

}  // namespace

StaticRequestManager::StaticRequestManager(const AdCommonSettings& commonSettings,
                                           const AdNetworkSettings& networkSettings, AdNetworkHelper& helper,
                                           const UserAgentProvider& userAgentProvider)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _helper(helper),
      _userAgentProvider(userAgentProvider) {}

void StaticRequestManager::LoadImage(TaggedFileRequest request, TextureLoadedCallback onTextureLoaded) {
    _helper.StartRoutine(LoadImageRoutine(std::move(request), std::move(onTextureLoaded)));
}

void StaticRequestManager::LoadFile(const std::string& fileUrl, const std::string& filePath,
                                    std::shared_ptr<RequestTimer> requestTimer, FileLoadedCallback onFileLoaded) {
    _helper.StartRoutine(LoadFileRoutine(fileUrl, filePath, std::move(requestTimer), std::move(onFileLoaded)));
}

Engine::HttpRequest StaticRequestManager::MakeRequest(const std::string& url) const {
    Engine::HttpRequest request{
        .Url = url,
        // Whole seconds, as the request time-out has always been counted.
        .TimeoutSeconds = static_cast<double>(static_cast<int>(_networkSettings.WebRequestTimeOut()))};
    request.Headers.Set("User-Agent", _userAgentProvider.UserAgent());
    return request;
}

Engine::Routine StaticRequestManager::LoadImageRoutine(TaggedFileRequest request,
                                                       TextureLoadedCallback onTextureLoaded) {
    const RequestTimer::Stopwatch stopwatch = RequestTimer::StartNew();
    Engine::HttpCall call = Engine::Http::Send(MakeRequest(request.RemoteUrl));
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxImageBytes); }};
    const Engine::HttpResponse response = BoundedResponse(call, MaxImageBytes);
    if (request.RequestTimer) {
        request.RequestTimer->Record(request.OperationName, stopwatch);
    }
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.StaticRequestManager.OnLoadImageFinished: url = '{0}', protocol error ({1})",
                                  {request.RemoteUrl, response.Status});
        onTextureLoaded({});
    } else if (!response.IsSuccess()) {
        _commonSettings.LogFormat(LogType::Warning,
                                  "Torvane.StaticRequestManager.OnLoadImageFinished: url = '{0}', connection error",
                                  {request.RemoteUrl});
        onTextureLoaded({});
    } else {
        // An answer that is no picture gives no texture.
        onTextureLoaded(Engine::Sprite::Decode(response.Body));
    }
}

Engine::Routine StaticRequestManager::LoadFileRoutine(std::string fileUrl, std::string filePath,
                                                      std::shared_ptr<RequestTimer> requestTimer,
                                                      FileLoadedCallback onFileLoaded) {
    const RequestTimer::Stopwatch stopwatch = RequestTimer::StartNew();
    Engine::HttpCall call = Engine::Http::Send(MakeRequest(fileUrl));
    co_await Engine::Until{[call] { return IsDoneOrOversized(call, MaxFileBytes); }};
    const Engine::HttpResponse response = BoundedResponse(call, MaxFileBytes);
    if (requestTimer) {
        requestTimer->Record(fileRequestTimeName, stopwatch);
    }
    if (response.IsHttpError()) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.StaticRequestManager.OnLoadFileFinished: url = '{0}', protocol error ({1})",
                                  {fileUrl, response.Status});
        onFileLoaded(false, ErrorDto{.ErrorName = "ProtocolError", .ErrorDetails = std::to_string(response.Status)});
        co_return;
    }
    if (!response.IsSuccess()) {
        _commonSettings.LogFormat(LogType::Warning,
                                  "Torvane.StaticRequestManager.OnLoadFileFinished: url = '{0}', connection error",
                                  {fileUrl});
        onFileLoaded(false, ErrorDto{.ErrorName = "ConnectionError"});
        co_return;
    }
    try {
        Engine::WriteCacheFile(filePath, response.Body);
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
        onFileLoaded(false, ErrorDto{.ErrorName = "FileError", .ErrorDetails = exception.what()});
        co_return;
    }
    onFileLoaded(true, ErrorDto{});
}

}  // namespace Torvane
