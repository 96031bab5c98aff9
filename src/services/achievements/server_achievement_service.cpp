/*
 * Reports achievement progress as a JSON POST and boils the answer down to one bool; the player's
 * name is asked for anew at every check and report, so a sign-in or sign-out counts from the next
 * call.
 */
#include "services/achievements/server_achievement_service.h"

#include "engine/data/json.h"
#include "engine/net/http.h"

namespace Services {

ServerAchievementService::ServerAchievementService(std::string url, std::function<std::string()> player)
    : _url(std::move(url)), _player(std::move(player)) {}

bool ServerAchievementService::IsAuthenticated() const {
    return !_player().empty();
}

void ServerAchievementService::ReportProgress(const std::string& id, double percent,
                                              std::function<void(bool success)> done) {
    const Engine::Json body = Engine::Json::Object({{"player", _player()}, {"achievement", id}, {"percent", percent}});
    Engine::HttpRequest request = Engine::HttpRequest::PostJson(_url + "/report", body.ToString());
    request.TimeoutSeconds = TimeoutSeconds;
    Engine::Http::Send(std::move(request)).OnDone(this, [done = std::move(done)](const Engine::HttpResponse& response) {
        const std::optional<Engine::Json> reply = Engine::Json::TryParse(response.Body);
        // The body is looked into after the status and the parse have passed, so an answer that is
        // not JSON reports false.
        done(response.IsSuccess() && reply && (*reply)["success"].AsBool());
    });
}

}  // namespace Services
