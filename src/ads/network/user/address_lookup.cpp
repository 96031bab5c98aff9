#include "ads/network/user/address_lookup.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/remote/bounded_response.h"

namespace Torvane {

namespace {

bool IsSuccessStatus(const Engine::HttpResponse& response) {
    return response.IsSuccess() && response.Status >= 200 && response.Status < 300;
}

/// Logs the answer under the resolver's texts; true for a 2xx answer.
bool LogLookupResult(const AdCommonSettings& commonSettings, const LookupTexts& texts,
                     const Engine::HttpResponse& response) {
    if (response.IsHttpError()) {
        commonSettings.LogFormat(LogType::Error, texts.ProtocolError, {response.Status, response.Body});
        return false;
    }
    if (!IsSuccessStatus(response)) {
        commonSettings.LogFormat(LogType::Error, texts.Error, {response.IsConnectionError()});
        return false;
    }
    commonSettings.LogFormat(LogType::Log, texts.Success, {response.Status, response.Body});
    return true;
}

}  // namespace

void SubscribeWhileAlive(AdNetworkHelper& helper, const std::shared_ptr<bool>& isAlive, std::function<void()> update) {
    helper.SubscribeForUpdate([isAlive = std::weak_ptr<bool>(isAlive), update = std::move(update)] {
        if (!isAlive.expired()) {
            update();
        }
    });
}

Engine::Routine SendLookupRoutine(const AdCommonSettings& commonSettings, std::string url, std::int64_t maxLength,
                                  LookupTexts texts, std::function<void(const Engine::HttpResponse&)> onSuccess,
                                  std::function<void()> onEnd) {
    commonSettings.LogFormat(LogType::Log, texts.Started, {url});
    Engine::HttpCall call = Engine::Http::Get(url);
    co_await Engine::Until{[call, maxLength] { return IsDoneOrOversized(call, maxLength); }};
    const Engine::HttpResponse response = BoundedResponse(call, maxLength);
    try {
        if (LogLookupResult(commonSettings, texts, response)) {
            onSuccess(response);
        }
    } catch (const std::exception& exception) {
        commonSettings.LogException(exception);
    }
    onEnd();
    commonSettings.LogFormat(LogType::Log, texts.Finished, {url});
}

}  // namespace Torvane
