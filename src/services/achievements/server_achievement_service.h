#pragma once

#include "engine/base/owner.h"
#include "services/achievements/achievement_service.h"

namespace Services {

/// The game service played by the game's own server: a report is a POST of {"player", "achievement", "percent"} to
/// "<url>/report", answered {"success": true} once the service has it.
///
///     ServerAchievementService service{url, [this] { return _backendManager->AuthDescription().profileId; }};
class ServerAchievementService final : public IAchievementService, public Engine::Owner {
public:
    /// `player` names the signed-in player; empty while nobody is.
    ServerAchievementService(std::string url, std::function<std::string()> player);

    bool IsAuthenticated() const override;
    void ReportProgress(const std::string& id, double percent, std::function<void(bool success)> done) override;

    static constexpr double TimeoutSeconds = 15;

private:
    std::string _url;
    std::function<std::string()> _player;
};

}  // namespace Services
