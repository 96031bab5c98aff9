#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IAchievementService;
}

namespace Game {

class BackendManager;
class ISaveManager;
struct AchievementProgressSignal;
struct AchievementQueueRecord;

/// Tells the game service of every achievement that reached its target, as 100 percent. Reliable ones go through
/// the saved queue, one at a time with pauses, until the service took them; the others are sent once.
class SocialInterfaceAchievementHandler final : public Service, public ITickable, public IDisposable {
public:
    /// Seconds before the next report: after one was taken, refused, or could not be made.
    static constexpr float TakenPause = 1;
    static constexpr float RefusedPause = 5;
    static constexpr float RejectedPause = 30;
    /// Seconds between looks at an empty queue, which only a save taken from the cloud fills behind its back.
    static constexpr float IdlePause = 1;

    void Tick() override;
    void Dispose() override;

    /// Whether the service took it; rejected with "Must authenticate first" on a build whose store has no game
    /// service, while nobody is signed in, or when the achievement has no id at the service.
    Promise<bool> ReportAchievementProgress(const std::string& socialId, const std::string& achievementId,
                                            float progress);

private:
    void Construct() override;
    void OnAchievementProgress(const AchievementProgressSignal& signal);
    void SendHead(const AchievementQueueRecord& head);
    void OnHeadAnswered(bool isTaken);
    /// The signed-in player's id at the backend, or empty.
    std::string Player() const;

    bool _isInProgress = false;
    /// The queue was empty when last looked at.
    bool _isIdle = false;
    float _waitTime = 0;
    std::unique_ptr<Services::IAchievementService> _gameService;

    Inject<std::string> _serviceUrl{"AchievementServiceUrl"};
    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<BackendManager> _backendManager;
};

}  // namespace Game
