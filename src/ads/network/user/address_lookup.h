#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/routine.h"

namespace Engine {
struct HttpResponse;
}

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;

/// Adds `update` to the host object's per-frame list for as long as `isAlive` lives. The host outlives the network in
/// a run, but not always in a test, and its list cannot be left.
void SubscribeWhileAlive(AdNetworkHelper& helper, const std::shared_ptr<bool>& isAlive, std::function<void()> update);

/// The log lines of one address-service lookup, each under its resolver's own name.
struct LookupTexts {
    const char* Started;
    const char* Finished;
    const char* Success;
    const char* ProtocolError;
    const char* Error;
};

/// One plain GET of an address service, as the address and country resolvers send it. A 2xx answer is logged and
/// handed to `onSuccess`; any other is logged at error level. An exception from the handler goes to the log-exception
/// callback. `onEnd` runs after the answer in every case, before the closing line.
///
///     _helper.StartRoutine(SendLookupRoutine(settings, ServiceUrl, MaxAnswerLength, Texts, onSuccess, onEnd)
///                              .EndsWith(this));
Engine::Routine SendLookupRoutine(const AdCommonSettings& commonSettings, std::string url, std::int64_t maxLength,
                                  LookupTexts texts, std::function<void(const Engine::HttpResponse&)> onSuccess,
                                  std::function<void()> onEnd);

}  // namespace Torvane
