/*
 * Declares the exchange's request manager, which offers three entry points: one for bids and two
 * for beacons. Each starts a routine and returns without waiting. A bid's result passes through an
 * internal outcome before it becomes the response handed to the callback, while a beacon's result
 * goes to its own finishing handler. The object keeps no state per request, so several can be
 * under way at once.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/network/remote/ad_source.h"
#include "engine/async/routine.h"
#include "engine/base/owner.h"
#include "engine/net/http_message.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;
class AroscopRequestSerializer;
class AroscopResponseSerializer;
class EndpointManager;
class LogUtility;
class UserAgentProvider;

/// The exchange source's requests: the bid request over HTTP, and the impression and click beacons.
class AroscopRequestManager final : public IRequestManager, public Engine::Owner {
public:
    /// A longer answer is cut off and counts as a connection failure.
    static constexpr std::int64_t MaxResponseBytes = 256 << 10;
    // 65,536 bytes, a quarter of the 262,144 allowed for a bid answer. A beacon's body is never
    // read, only its result.
    static constexpr std::int64_t MaxBeaconBytes = 64 << 10;
    /// Sent in debug mode: the exchange then answers with its trace, which is logged and never shown.
    static constexpr const char* DebugHeader = "KRITTER-DEBUG-SYSTEM";

    // Keeps references to all its arguments, so each must outlive this object.
    AroscopRequestManager(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                          AdNetworkHelper& helper, const AroscopRequestSerializer& requestSerializer,
                          const AroscopResponseSerializer& responseSerializer, EndpointManager& endpointManager,
                          const LogUtility& logUtility, const UserAgentProvider& userAgentProvider);

    // The request's payload must hold an OpenRtb::BidRequest; anything else is answered as
    // "InvalidPayload" without being sent.
    void SendRequest(AdRequestData request, AdResponseCallback onRequestDone) override;
    // An empty onCompleted is allowed.
    void LoadImpressionImage(const std::string& imageUrl, std::function<void(bool success)> onCompleted) override;
    void SendClickTrackingRequest(const std::string& url) override;

private:
    // What one answer came to. Payload is set only with Success, and Body stays empty after a
    // connection error. The status starts as Error, so an outcome left unfilled can't pass for a
    // bid.
    struct Outcome {
        ResponseStatus Status = ResponseStatus::Error;
        std::string Body;
        std::any Payload;
    };

    void AnswerEmpty(const AdRequestData& request, const std::string& errorName,
                     const AdResponseCallback& onRequestDone) const;
    // Takes copies, which live in the routine while it waits.
    Engine::Routine SendRequestRoutine(AdRequestData request, std::string url, std::string json, bool isDebugMode,
                                       AdResponseCallback onRequestDone);
    // Only classifies and logs; the routine builds the response and calls back.
    Outcome HandleRequestResult(const std::string& url, const Engine::HttpResponse& response, bool isDebugMode) const;
    /// One beacon GET; the answer goes to `onFinished`.
    Engine::Routine SendBeaconRoutine(std::string url, std::function<void(const Engine::HttpResponse&)> onFinished);
    void OnLoadImpressionImageFinished(const std::string& url, const Engine::HttpResponse& response,
                                       const std::function<void(bool success)>& onCompleted) const;
    void OnClickTrackingRequestFinished(const std::string& url, const Engine::HttpResponse& response) const;

    // The routines read several of these after waiting, which is why each is started with
    // EndsWith(this).
    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdNetworkHelper& _helper;
    const AroscopRequestSerializer& _requestSerializer;
    const AroscopResponseSerializer& _responseSerializer;
    EndpointManager& _endpointManager;
    const LogUtility& _logUtility;
    const UserAgentProvider& _userAgentProvider;
};

}  // namespace Torvane
