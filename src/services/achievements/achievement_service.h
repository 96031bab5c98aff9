#pragma once

#include <functional>
#include <string>

namespace Services {

/// The platform's game service, as far as achievements go: who is signed in, and the progress of an achievement.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;

    /// A player is signed in, so that reports can be told whose they are.
    virtual bool IsAuthenticated() const = 0;
    /// Reports the achievement `id` at `percent` (0 to 100). `done` is called once, later, with whether the service
    /// took it; a service that cannot be reached did not.
    virtual void ReportProgress(const std::string& id, double percent, std::function<void(bool success)> done) = 0;
};

}  // namespace Services
