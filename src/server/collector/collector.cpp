/*
 * Routes a request by service and endpoint to the function registered for it, and keeps what the
 * services store as one file of JSON lines each. The constructor registers the services, Answer
 * picks the endpoint, and the endpoint calls back into Keep and Read. One mutex covers the files;
 * the endpoint map is read without it, so registration belongs before the first request.
 */
#include "server/collector/collector.h"

#include <algorithm>
#include <sstream>

#include "engine/data/files.h"
#include "server/operator_key.h"

namespace Server {

namespace {

constexpr std::string_view ReceivedEndpoint = "received";
constexpr std::string_view BearerPrefix = "Bearer ";

/// A service's name becomes a file's, so only letters, digits, '_' and '-' will do.
bool IsServiceName(std::string_view name) {
    return !name.empty() && name.size() <= 40 && std::ranges::all_of(name, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_' || letter == '-';
    });
}

}  // namespace

Collector::Collector(std::filesystem::path dataDirectory, std::string operatorKey)
    : _folder(std::move(dataDirectory) / "collector"), _operatorKey(std::move(operatorKey)) {
    // Runs with both fields already set. A service name that Register does not accept throws from
    // here and stops the construction.
    RegisterCollectedServices(*this);
}

void Collector::Register(const std::string& service, const std::string& endpoint, Endpoint answer) {
    if (!IsServiceName(service)) {
        throw std::invalid_argument("Not a service's name: " + service);
    }
    _endpoints[service + "/" + endpoint] = std::move(answer);
}

Reply Collector::Answer(const IncomingRequest& request) {
    // The path must begin with the prefix, which is cut off by length alone.
    // "/collect/custom/EventReceiver/batch" leaves "custom/EventReceiver/batch", which is the key
    // in the map, with "custom" as the service.
    const std::string_view path = std::string_view(request.Path).substr(Prefix.size());
    const std::string_view service = path.substr(0, path.find('/'));
    try {
        if (request.Method == "GET" && path == std::string(service) + "/" + std::string(ReceivedEndpoint)) {
            return AnswerReceived(request, service);
        }
        const auto endpoint = _endpoints.find(path);
        if (request.Method != "POST" || endpoint == _endpoints.end()) {
            throw Refusal(404, Reason::UnknownOperation, "No such service here");
        }
        return endpoint->second(request, *this);
    } catch (const Refusal& refusal) {
        return refusal.ToReply();
    } catch (const std::exception& exception) {
        return Refusal(500, Reason::InternalError, exception.what()).ToReply();
    }
}

Reply Collector::AnswerReceived(const IncomingRequest& request, std::string_view service) const {
    const std::string& authorization = request.GetHeader("authorization");
    const std::string_view key = authorization.starts_with(BearerPrefix)
                                     ? std::string_view(authorization).substr(BearerPrefix.size())
                                     : std::string_view();
    if (!IsOperatorKey(_operatorKey, key)) {
        throw Refusal(403, Reason::AccessDenied, "Only the game's operators read what the services received");
    }
    // Comes after the key, so a caller without one gets 403 whatever the name.
    if (!IsServiceName(service)) {
        throw Refusal(404, Reason::UnknownOperation, "No such service here");
    }
    return {.Body = Engine::Json::Object({{"records", Engine::Json::Array(Read(service))}}).ToString()};
}

void Collector::Keep(std::string_view service, const Engine::Json& record) {
    const std::lock_guard lock(_mutex);
    // The break at the end is what lets Read split the file into records again. The name goes into
    // the path as given, so it must be one that IsServiceName accepts.
    Engine::AppendToFile(PathOf(service), record.ToString() + '\n');
}

std::vector<Engine::Json> Collector::Read(std::string_view service) const {
    const std::lock_guard lock(_mutex);
    std::vector<Engine::Json> records;
    const std::optional<std::string> lines =
        IsServiceName(service) ? Engine::TryReadFile(PathOf(service)) : std::nullopt;
    std::istringstream stream(lines.value_or(""));
    for (std::string line; std::getline(stream, line);) {
        // A line that a crash cut short is no record.
        if (std::optional<Engine::Json> record = Engine::Json::TryParse(line)) {
            records.push_back(std::move(*record));
        }
    }
    return records;
}

std::filesystem::path Collector::PathOf(std::string_view service) const {
    return _folder / (std::string(service) + ".jsonl");
}

}  // namespace Server
