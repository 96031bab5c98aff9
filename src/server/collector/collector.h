#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "server/reply.h"
#include "server/transport/http_listener.h"

namespace Server {

/// Stands in for the outside services that only take what the game sends them: analytics, attribution, crash reports,
/// achievements. Each service's endpoints take its own form and answer as it would; what they were sent is kept, one
/// JSON line per record in "collector/SERVICE.jsonl" under the data folder, and the operators read it back.
///
///     POST /collect/<service>/<endpoint>   the service's own request
///     GET  /collect/<service>/received     {"records": [...]} in the order received, with
///                                          "Authorization: Bearer <operator key>"
///
///     collector.Register("custom", "events", [](const IncomingRequest& request, Collector& collector) {
///         collector.Keep("custom", Engine::Json::Parse(request.Body));
///         return Reply{.Body = "{}"};
///     });
class Collector {
public:
    static constexpr std::string_view Prefix = "/collect/";

    /// Reads one request of its service, keeps what it was sent, and answers. A `Refusal` that it throws is answered.
    using Endpoint = std::function<Reply(const IncomingRequest& request, Collector& collector)>;

    Collector(std::filesystem::path dataDirectory, std::string operatorKey);

    /// `endpoint` is the rest of the path after the service's name.
    void Register(const std::string& service, const std::string& endpoint, Endpoint answer);
    /// `request.Path` still begins with the prefix.
    Reply Answer(const IncomingRequest& request);

    /// Safe from any thread. Throws when the disk does not take it, so that the sender is answered with an error.
    void Keep(std::string_view service, const Engine::Json& record);
    std::vector<Engine::Json> Read(std::string_view service) const;

private:
    Reply AnswerReceived(const IncomingRequest& request, std::string_view service) const;
    std::filesystem::path PathOf(std::string_view service) const;

    std::filesystem::path _folder;
    std::string _operatorKey;
    /// By "SERVICE/ENDPOINT".
    std::map<std::string, Endpoint, std::less<>> _endpoints;
    mutable std::mutex _mutex;
};

/// Every service that the collector stands in for, each with its endpoints.
void RegisterCollectedServices(Collector& collector);

}  // namespace Server
