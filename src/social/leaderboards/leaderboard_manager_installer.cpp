/*
 * Binds the leaderboard manager into the container with its designer settings and declares the
 * signal that carries scores to a platform's board.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/leaderboards/leaderboard_manager.h"
#include "social/leaderboards/score_reported_signal.h"

namespace Game {

/// The player's medals and the boards.
class LeaderboardManagerInstaller final : public Installer {
public:
    LeaderboardManager::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ScoreReportedSignal>();
        // The manager's constructor takes the settings by value, so it works on a copy.
        container.Bind<LeaderboardManager>(Settings);
    }
};

const ComponentType<LeaderboardManagerInstaller> leaderboardManagerInstallerType;

}  // namespace Game
