/*
 * Sends a test's HTTP requests and boils the answers down to plain values. Each call builds a new
 * httplib client from the stored URL, so the session string that the caller passes is what ties
 * calls together.
 */
#include "tests/server/server_client.h"

#include <httplib.h>

namespace Testing {

using Engine::Json;

Json ServerClient::Post(const std::string& operation, const std::string& session, const std::string& body) const {
    const auto result = httplib::Client(_url).Post("/backend/" + operation, {{"Authorization", "Bearer " + session}},
                                                   body, "application/json");
    // A missing reply and a body that does not parse as JSON both end as an empty Json, so callers
    // cannot tell them apart.
    return result ? Json::TryParse(result->body).value_or(Json()) : Json();
}

std::pair<int, std::string> ServerClient::Get(const std::string& path) const {
    const auto result = httplib::Client(_url).Get(path);
    return result ? std::pair(result->status, result->body) : std::pair(0, std::string());
}

std::pair<int, std::string> ServerClient::PostForm(const std::string& path, const std::string& form) const {
    const auto result = httplib::Client(_url).Post(path, form, "application/x-www-form-urlencoded");
    return result ? std::pair(result->status, result->body) : std::pair(0, std::string());
}

std::string ServerClient::LogIn(char player) const {
    const Json arguments = Json::Object({{"anonymousId", std::string(32, player)}, {"mayCreate", true}});
    return Post("authentication/anonymous", "", arguments.ToString())["data"]["sessionId"].AsString();
}

}  // namespace Testing
